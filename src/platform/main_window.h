// The main window: the toolbar, the chart area with its five panes and the
// overlay panels, and a status line. Every event goes to the shell.
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/window_chart_layer.h"
#include "charts/pane_charts.h"
#include "shell/views.h"
#include "platform/qt_pane_surface.h"
#include "platform/qt_ui.h"

class QAction;
class QLabel;
class QToolBar;

namespace tide {

class FilePanel;
class HelpWindow;
class PaneWidget;
class PriceMonitorPanel;
class SetupWizardWidgets;
class WizardPrompt;

// The main window's view: it shows itself and the splash window, places the
// chart area, the panes and the panels, and shows the hint, the status line
// and the help.
class MainWindow final : public QWidget, public MainWindowView, public StatusLineView {
 public:
  // Makes the chart area ("ChartArea"), the panes ("DatePane" to
  // "CyclePane"), the hint ("ChartHint"), every panel and the status line
  // ("StatusLine"); becomes the store's chart layer and ui's window. Hidden
  // until start-up shows it, as is the splash window.
  MainWindow(AppState& app, QtUi& ui, QWidget& splash);
  ~MainWindow() override;

  // What ends the program; without it the window is closed and the event
  // loop quits once the current command has returned.
  void SetProgramEnd(std::function<void()> end) { programEnd_ = std::move(end); }

  // The toolbar button with this key, or nullptr.
  QAction* ToolbarAction(std::string_view key) const;
  PaneWidget& PaneView(Pane pane) const { return *paneWidgets_[static_cast<std::size_t>(pane)]; }
  PaneCharts& Charts() { return charts_; }
  FilePanel& Files() const { return *filePanel_; }
  // The panels' views, for the shell's commands.
  Views& ShellViews() { return *views_; }
  QString Status() const;

  void ShowWindow(TopWindow window, bool shown) override;
  void SetWindowCursor(TopWindow window, Cursor cursor) override;
  void Place(WindowPart part, const TwipsRect& bounds) override;
  TwipsRect DesktopWorkArea() override;
  float ToolbarHeight() override { return toolbarHeight_; }
  void SetChartHint(std::string_view caption) override;
  void ShowChartHint(bool shown) override;
  void ShowHelp(std::string_view helpFile) override;
  void EndProgram() override;
  void ShowStatus(std::string_view note) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildToolbar();
  void BuildChartArea();
  void WatchTheDisplay();
  void PrintScreen();
  int ToolbarPixels() const;
  // The window can be made no smaller than the size at which every caption
  // of every panel shows whole (nor than the work area, on a small screen).
  void KeepCaptionsWhole();

  QWidget& TopLevel(TopWindow window) { return window == TopWindow::Main ? *this : splash_; }

  AppState& app_;
  QtUi& ui_;
  QWidget& splash_;
  std::array<QtPaneSurface, kPaneCount> surfaces_;
  PaneCharts charts_;
  std::optional<WindowChartLayer> windowCharts_;  // once the panels are made
  QToolBar* toolbar_ = nullptr;
  QWidget* chartArea_ = nullptr;
  QLabel* chartHint_ = nullptr;
  PriceMonitorPanel* priceMonitor_ = nullptr;  // laid out by Qt, not by the table
  WizardPrompt* wizardPrompt_ = nullptr;
  std::array<PaneWidget*, kPaneCount> paneWidgets_{};
  FilePanel* filePanel_ = nullptr;
  std::unique_ptr<SetupWizardWidgets> wizard_;
  QLabel* status_ = nullptr;
  std::array<QWidget*, kWindowPartCount> parts_{};  // what Place places
  std::unique_ptr<HelpWindow> help_;
  std::function<void()> programEnd_;
  float toolbarHeight_ = 600;  // in twips
  // The chart area's keys and the toolbar command each runs.
  std::vector<std::pair<int, std::string_view>> keyCommands_;
  std::optional<Views> views_;
};

}  // namespace tide
