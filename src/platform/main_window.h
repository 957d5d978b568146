// The main window: the toolbar, the chart area with its five panes and the
// overlay panels, and a status line. Every event goes to the shell.
#pragma once

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/chart_hint.h"
#include "charts/pane_charts.h"
#include "shell/views.h"
#include "platform/control_registry.h"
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

class MainWindow final : public QWidget, public StatusLineView {
 public:
  // Registers itself as Control::MainWindow, the chart area, the panes and
  // every panel; becomes the store's chart layer. Hidden until start-up shows it.
  MainWindow(AppState& app, QtUi& ui, ControlRegistry& registry);
  ~MainWindow() override;

  // The toolbar button with this key, or nullptr.
  QAction* ToolbarAction(std::string_view key) const;
  PaneWidget& PaneView(Pane pane) const { return *paneWidgets_[static_cast<std::size_t>(pane)]; }
  PaneCharts& Charts() { return charts_; }
  FilePanel& Files() const { return *filePanel_; }
  // The panels' views, for the shell's commands.
  Views& ShellViews() { return *views_; }
  // The line of text under the chart area.
  void ShowStatus(std::string_view note) override;
  QString Status() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildToolbar();
  void BuildChartArea(ControlRegistry& registry);
  void WatchTheDisplay();
  void PrintScreen();
  int ToolbarPixels() const;
  // The window can be made no smaller than the size at which every caption
  // of every panel shows whole (nor than the work area, on a small screen).
  void KeepCaptionsWhole();

  AppState& app_;
  QtUi& ui_;
  std::array<QtPaneSurface, kPaneCount> surfaces_;
  PaneCharts charts_;
  HintedChartLayer hintedCharts_;
  QToolBar* toolbar_ = nullptr;
  QWidget* chartArea_ = nullptr;
  QLabel* chartHint_ = nullptr;
  PriceMonitorPanel* priceMonitor_ = nullptr;  // laid out by Qt, not by the table
  WizardPrompt* wizardPrompt_ = nullptr;
  std::array<PaneWidget*, kPaneCount> paneWidgets_{};
  FilePanel* filePanel_ = nullptr;
  std::unique_ptr<SetupWizardWidgets> wizard_;
  QLabel* status_ = nullptr;
  std::unique_ptr<HelpWindow> help_;
  // The chart area's keys and the toolbar command each runs.
  std::vector<std::pair<int, std::string_view>> keyCommands_;
  std::optional<Views> views_;
};

}  // namespace tide
