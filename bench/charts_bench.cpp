// The chart redraw on the bundled 4995-bar sample at BarSpacing 1 with the
// spectrum on (about 940 shown bars, 25 spectrum cells each), and the whole
// `tide98 render --png` process. The budget of each figure is in its name;
// the median of the repetitions is the figure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "cli/console_ui.h"
#include "charts/pane_charts.h"
#include "cli/data_source.h"
#include "cli/load_sources.h"
#include "charts/display_list_surface.h"
#include "charts/redraw_charts.h"
#include "state/app_state.h"

#ifdef TIDE_BINARY
#include <QImage>
#include <QPainter>

#include "cli/render_command.h"
#include "platform/qt_application.h"
#include "platform/qt_chart_image.h"
#endif

namespace tide {
namespace {

const std::string kLongSample = TIDE_SOURCE_DIR "/data/samples/ascii/LONG4999.TXT";
constexpr int kRepetitions = 10;

// The long sample loaded and analysed as `render` does, at spacing 1 with
// every pane and the spectrum on.
std::unique_ptr<AppState> LoadLongSample(Ui& ui) {
  auto app = std::make_unique<AppState>();
  app->settings.BarSpacing = 1;
  app->settings.SpectrumOn = 1;
  SourceOptions options;
  options.sources = {kLongSample};
  LoadSources(*app, ui, options, std::cerr);
  return app;
}

// What one redraw shows: its bars and its spectrum cells, as counters.
void CountShown(benchmark::State& state, AppState& app, Ui& ui) {
  DisplayList list;
  RedrawCharts(ChartInputsOf(app), ui, list.Panes());
  int cells = 0;
  for (const std::string& op : list.ops) cells += op.rfind("cycle box ", 0) == 0 ? 1 : 0;
  state.counters["bars"] = app.view.VisibleBars;
  state.counters["cells"] = cells;
}

void BM_RedrawCharts_NullSurface(benchmark::State& state) {
  ConsoleUi ui(std::cerr);
  auto app = LoadLongSample(ui);
  NullSurface date, price, sine, phase, cycle;
  const ChartPanes panes{{&date, &price, &sine, &phase, &cycle}};
  for (auto _ : state) {
    RedrawCharts(ChartInputsOf(*app), ui, panes);
    benchmark::DoNotOptimize(app->store.HighestHigh);
  }
  CountShown(state, *app, ui);
}
BENCHMARK(BM_RedrawCharts_NullSurface)
    ->Name("RedrawCharts_NullSurface/budget_1ms")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->DisplayAggregatesOnly();

#ifdef TIDE_BINARY

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;

// Records the redraw into the Qt panes and replays them into a 1920x1080
// image laid out as the desktop lays out the window: a redraw as the user sees it.
void BM_RedrawCharts_QtSurfaceReplay(benchmark::State& state) {
  EnsureQtApplication();
  ConsoleUi ui(std::cerr);
  auto app = LoadLongSample(ui);
  QtChartImage chart;
  const ChartPicture picture = ChartPictureFor(kScreenWidth, kScreenHeight, kPictureToolbarHeight, 7);
  QImage screen(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    RedrawCharts(ChartInputsOf(*app), ui, chart.Panes());
    QPainter painter(&screen);
    chart.Paint(painter, picture);
  }
  CountShown(state, *app, ui);
}
BENCHMARK(BM_RedrawCharts_QtSurfaceReplay)
    ->Name("RedrawCharts_QtSurface_replay_1920x1080/budget_16ms")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->DisplayAggregatesOnly();

// A repaint alone: the replay of the recorded panes, without the redraw.
void BM_Repaint(benchmark::State& state) {
  EnsureQtApplication();
  ConsoleUi ui(std::cerr);
  auto app = LoadLongSample(ui);
  QtChartImage chart;
  RedrawCharts(ChartInputsOf(*app), ui, chart.Panes());
  const ChartPicture picture = ChartPictureFor(kScreenWidth, kScreenHeight, kPictureToolbarHeight, 7);
  QImage screen(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&screen);
    chart.Paint(painter, picture);
  }
}
BENCHMARK(BM_Repaint)
    ->Name("QtSurface_repaint_only_1920x1080")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->DisplayAggregatesOnly();

// The program as a user runs it, start to exit: Qt's start-up, the load and
// analysis, the redraw, the PNG encoding and the write.
void BM_RenderPngProcess(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tide98-charts-bench";
  std::filesystem::create_directories(folder / "home");
  const std::string command = std::string("'") + TIDE_BINARY + "' render --home '" + (folder / "home").string() +
                              "' --spacing 1 '" + kLongSample + "' --png '" + (folder / "chart.png").string() + "'";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("tide98 render failed");
      break;
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_RenderPngProcess)
    ->Name("tide98_render_png_process/budget_300ms")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(kRepetitions)
    ->DisplayAggregatesOnly();

#endif

}  // namespace
}  // namespace tide
