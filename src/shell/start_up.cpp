// Start-up and the display-change refit.
#include "shell/start_up.h"

#include <filesystem>
#include <system_error>
#include <thread>

#include "shell/analysis_run.h"
#include "shell/chart_hint.h"
#include "shell/customize_panel.h"
#include "io/home_folder.h"
#include "shell/quick_paths.h"
#include "shell/settings_file.h"
#include "shell/trades_setting.h"
#include "shell/window_layout.h"
#include "portfolio/portfolio_file.h"

namespace tide {
namespace {

// The panels start hidden; FileList, not MasterList, is what FilePanel shows
// first. The trade grid is never filled, so it is never shown.
void HideOverlays(Views& views) {
  views.files.Show(FilePart::Panel, false);
  views.files.Show(FilePart::MasterList, false);
  views.customize.Show(false);
  for (int step = 1; step <= 4; ++step) views.wizard.ShowStep(step, false);
  views.monitor.Show(false);
  views.prompt.Show(false);
  views.trades.Show(false);
  views.files.Show(FilePart::FileList, true);
}

// Builds the main window without showing it.
void CreateMainWindow(AppState& app, Ui& ui, Views& views) {
  ui.SetWindowTitle(kApplicationTitle);
  HideOverlays(views);
  GetSetup(app, ui);
  GetTradesSetting(app, ui);
  SetControls(app, views.customize, views.files);
  MainWindowView& window = views.window;
  app.panels.layout = ControlPositions(window.DesktopWorkArea(), window.ToolbarHeight(), app.settings.IndicatorPanes);
  ShowWindowLayout(app.panels.layout, window);
  ReadQuickPaths(app, ui, views.wizard);
  ShowChartHint(app, window);
  LoadPortfolio(app, ui, views.files);
}

}  // namespace

std::chrono::steady_clock::time_point SteadyClock::Now() { return std::chrono::steady_clock::now(); }

void SteadyClock::Sleep(std::chrono::steady_clock::duration duration) { std::this_thread::sleep_for(duration); }

std::string HelpFilePath(const std::string& programFolder) {
  const std::string beside = HomeFilePath(programFolder, kHelpFileName);
  std::error_code error;
  if (std::filesystem::exists(beside, error) || !IsInstalledProgramFolder(programFolder)) return beside;
  // An installed program finds its help among its read-only data.
  return HomeFilePath(InstalledDataFolder(programFolder), kHelpFileName);
}

void StartUp(AppState& app, Ui& ui, Views& views, MonotonicClock& clock, const std::string& programFolder) {
  app.panels.HelpFile = HelpFilePath(programFolder);
  CreateMainWindow(app, ui, views);

  MainWindowView& window = views.window;
  window.ShowWindow(TopWindow::Splash, true);
  ui.YieldToEvents();
  window.SetWindowCursor(TopWindow::Splash, Cursor::Busy);
  ui.YieldToEvents();
  // Sleeping instead of spinning: the wait does not yield either way.
  const auto shown = clock.Now();
  for (auto waited = clock.Now() - shown; waited <= kSplashMinimum; waited = clock.Now() - shown)
    clock.Sleep(std::max<std::chrono::steady_clock::duration>(kSplashMinimum - waited, std::chrono::milliseconds(1)));

  window.ShowWindow(TopWindow::Main, true);
  window.ShowWindow(TopWindow::Splash, false);
}

void FitMainWindowToDisplay(AppState& app, MainWindowView& window) {
  TwipsRect& bounds = app.panels.layout.mainWindow;
  bounds = FitWindowIntoWorkArea(bounds, window.DesktopWorkArea());
  window.Place(WindowPart::MainWindow, bounds);
}

}  // namespace tide
