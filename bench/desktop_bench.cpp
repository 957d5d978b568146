// The desktop program's two figures: from the start to the main window shown
// (the splash's three seconds left out), and a toolbar view command until the
// panes are repainted (Increase Spacing from 1 to 2 on the long sample with
// the spectrum on, the window 1920 x 1080). Milliseconds, median of five.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "shell/start_up.h"
#include "shell/toolbar_commands.h"
#include "platform/main_window.h"
#include "platform/qt_application.h"
#include "platform/splash_window.h"
#include "support/instant_clock.h"

namespace tide {
namespace {

const char* const kSampleFolder = TIDE_SOURCE_DIR "/data/samples/ascii";

// A home folder whose first Quick Path is the samples and whose portfolio
// holds the long sample.
std::string BenchHome() {
  const std::filesystem::path home = std::filesystem::temp_directory_path() / "tide98-desktop-bench";
  std::filesystem::create_directories(home);
  std::ofstream(home / "QwkPath.DAT") << "ASCII       TXT    " << kSampleFolder << "\r\n";
  std::ofstream(home / "Portfolo.DAT") << "ASCII       TXT" << kSampleFolder << "***LONG4999.TXT\r\n";
  std::ofstream(home / "Setup.DAT") << " 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n";
  return home.string();
}

struct Desktop {
  std::unique_ptr<AppState> app = std::make_unique<AppState>();
  QtUi ui;
  SplashWindow splash;
  MainWindow window{*app, ui, splash};

  explicit Desktop(const std::string& home) {
    app->shell.HomeFolder = home;
    window.SetProgramEnd([] {});
    InstantClock clock;
    StartUp(*app, ui, window.ShellViews(), clock, home);
  }
};

void ReportMilliseconds(benchmark::State& state, const std::chrono::steady_clock::time_point start) {
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  state.SetIterationTime(elapsed.count());
}

void BM_StartUpToMainWindowShown(benchmark::State& state) {
  const auto processStart = std::chrono::steady_clock::now();
  EnsureQtApplication();
  const std::chrono::duration<double, std::milli> application = std::chrono::steady_clock::now() - processStart;
  const std::string home = BenchHome();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Desktop desktop(home);
    desktop.window.repaint();
    QCoreApplication::processEvents();
    ReportMilliseconds(state, start);
    benchmark::DoNotOptimize(desktop.window.isVisible());
  }
  state.counters["application_ms"] = application.count();
}
BENCHMARK(BM_StartUpToMainWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

void BM_IncreaseSpacingToPanesRepainted(benchmark::State& state) {
  EnsureQtApplication();
  Desktop desktop(BenchHome());
  desktop.window.resize(1920, 1080);
  RunToolbarCommand(*desktop.app, desktop.ui, desktop.window.ShellViews(), "First File");
  for (auto _ : state) {
    desktop.app->settings.BarSpacing = 1;
    const auto start = std::chrono::steady_clock::now();
    desktop.window.ToolbarAction("Increase Spacing")->trigger();
    desktop.window.repaint();
    ReportMilliseconds(state, start);
  }
  state.counters["shown_bars"] = desktop.app->view.VisibleBars;
}
BENCHMARK(BM_IncreaseSpacingToPanesRepainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5);

}  // namespace
}  // namespace tide
