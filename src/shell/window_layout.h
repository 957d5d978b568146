// The window layout: every pane and panel placed as fixed fractions of its
// container, so that the main window fills the desktop work area at any
// resolution. Pure geometry in twips; the main window's view takes it to the
// screen.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "state/app_state.h"
#include "state/ui.h"
#include "state/window_geometry.h"

namespace tide {

struct Views;

// What the main window places, in twips: itself on the desktop, the chart
// area below its toolbar, and the panes and panels in the chart area.
enum class WindowPart {
  MainWindow, ChartArea,
  DatePane, PricePane, SinePane, PhasePane, CyclePane,
  TradeGrid, WizardStep1, WizardStep2, WizardStep3, WizardStep4, FilePanel, CustomizePanel,
  PriceMonitorPanel, WizardPrompt,
};
constexpr int kWindowPartCount = static_cast<int>(WindowPart::WizardPrompt) + 1;

// The program's two windows: the main window and the splash shown before it.
enum class TopWindow { Main, Splash };

// The main window on screen, and the splash window.
class MainWindowView {
 public:
  virtual ~MainWindowView() = default;
  virtual void ShowWindow(TopWindow window, bool shown) = 0;
  // The pointer shape over one window only.
  virtual void SetWindowCursor(TopWindow window, Cursor cursor) = 0;
  virtual void Place(WindowPart part, const TwipsRect& bounds) = 0;
  // The desktop work area, and the height of the toolbar, in twips.
  virtual TwipsRect DesktopWorkArea() = 0;
  virtual float ToolbarHeight() = 0;
  // The hint over the chart area while no security is drawn.
  virtual void SetChartHint(std::string_view caption) = 0;
  virtual void ShowChartHint(bool shown) = 0;
  // The contents page of a help file.
  virtual void ShowHelp(std::string_view helpFile) = 0;
  // Ends the program once the current command returns.
  virtual void EndProgram() = 0;
};

// ChartArea leaves this much of the main window below it, in twips.
constexpr float kChartAreaBottomMargin = 320;

// 4 x Sinewave + 2 x Phase + Spectrum, from the three Indicators choices.
std::int16_t IndicatorPanesFor(bool sinewave, bool phase, bool spectrum);

// The pane arrangement table: the shown indicator panes stacked at the bottom
// of chartArea (sine, phase, cycle), 0.13 of its height each; the price pane
// keeps its top at 0.04 and takes the rest up to 0.96 - 0.13 n; a hidden pane
// gets height 0 and its top at the area's height. Single-precision products.
// A value outside 0..7 is limited to that range.
PaneArrangement ArrangePanes(int indicatorPanes, const TwipsRect& chartArea);

// ControlPositions: the main window over the work area, ChartArea below the
// toolbar, the panes by indicatorPanes and the overlay panels. A work area
// too low for the toolbar and the margin gives ChartArea height 0.
WindowLayout ControlPositions(const TwipsRect& workArea, float toolbarHeight, int indicatorPanes);

// The display-change rule: a window wider than the work area takes the area's
// left and width, one higher than the area its top and height; nothing else.
TwipsRect FitWindowIntoWorkArea(const TwipsRect& window, const TwipsRect& workArea);

// The user resized the main window to width x height: the chart area, the
// panes (by IndicatorPanes) and the overlay panels are laid out again over
// the window's new size by the same rules; the window itself stays where the
// user put it.
void LayOutResizedWindow(AppState& app, MainWindowView& window, float width, float height);

// The panels that take turns in the middle of the chart area.
enum class MiddlePanel { Files, Customize, SetupWizard, TradeGrid };

// Shows one of them (the setup wizard at its first step) and hides the others
// (every step of the wizard), so that none is left open under another.
void ShowMiddlePanel(PanelState& panels, Views& views, MiddlePanel panel);

// The splash window's panel: 80% of the screen, its corner at 10% of each side.
TwipsRect SplashPanelRect(const TwipsRect& screen);

// Sends every rectangle of layout to the screen; the main window's own only
// with placeWindow.
void ShowWindowLayout(const WindowLayout& layout, MainWindowView& window, bool placeWindow = true);

// The controls inside the panels, each a fixed fraction of its container (a
// panel, or a frame within one).
enum class Placed {
  // Containers. The chart area holds the panels; the Price Monitor and the
  // bar-pick prompt lay out their own controls.
  ChartArea,
  PriceMonitorPanel,
  BarPickPrompt,
  FilePanel,
  WizardStep,  // any of the four steps: they share their rectangle
  QuickPathFrame,
  DataTypeTabs,
  ExtensionFrame,
  CustomizePanel,
  SettingsFrame,
  IndicatorsFrame,
  StyleFrame,
  SpectrumFrame,
  DateScaleFrame,
  LineFrame,
  // FilePanel.
  FilesHeading,
  FileListBox,  // FileList, and MasterList in the same place
  PortfolioHeading,
  PortfolioListBox,
  AddButton,
  DeleteFileButton,
  SortListButton,
  PrintSummaryButton,
  SaveToFileBox,
  FullFileLoadOption,
  FastLoadOption,
  // The wizard steps.
  StepText,
  QuickPathStepText,  // step 1's, longer
  ExitButton,
  NextButton,  // "Finish" on step 4
  QuickPathTypeColumn,
  QuickPathPathColumn,
  DefaultLabel,
  SelectButton,
  DeleteButton,
  ExtensionOption1,  // "* . *", then ASC, CSV, DAY, DOC, PRN, TXT
  ExtensionOption2,
  ExtensionOption3,
  ExtensionOption4,
  ExtensionOption5,
  ExtensionOption6,
  ExtensionOption7,
  DriveListBox,
  DirectoryPathLabel,
  DirectoryPathBox,
  DirectoryListBox,
  // CustomizePanel.
  SinewaveBox,
  PhaseBox,
  SpectrumBox,
  FirstOption,   // "Bars" or "On" in its frame
  SecondOption,  // "Line on Closes" or "Off"
  WidthHeading,
  ColorHeading,
  LineOption1,  // "Cycle Mode" ... "Prediction", top to bottom
  LineOption8 = LineOption1 + 7,
  WidthDisplay1,
  WidthDisplay8 = WidthDisplay1 + 7,
  Swatch1,
  Swatch8 = Swatch1 + 7,
  WidthBarLabel,
  WidthBar,
  ColorBarLabel,
  ColorBar,
  SetAndExitButton,
  ShowTradesBox,
};

// A control's container and its place there as fractions of the container's
// width and height.
struct Placement {
  Placed control;
  Placed container;
  float left, top, width, height;
};

// Every control of the table, containers before what they hold.
std::span<const Placement> PanelPlacements();

// The control's rectangle within a container of the given size, in twips.
TwipsRect PlaceInContainer(const Placement& placement, float containerWidth, float containerHeight);

struct TwipsSize {
  float width = 0, height = 0;
  friend bool operator==(const TwipsSize&, const TwipsSize&) = default;
};

// What a control needs to show its caption whole, in twips. A panel that lays
// out its own controls is one control of Placed::ChartArea.
struct ControlNeed {
  Placed control, container;
  float width, height;
};

// Room a container keeps for itself beside the area it places its controls
// in (a tab strip's tabs and frame), in twips.
struct ContainerMargin {
  Placed container;
  float width, height;
};

// The part of the chart area's width and height that a control of container
// takes, through its containers and its panel (margins left out).
TwipsSize ChartAreaFraction(Placed control, Placed container);

// The smallest main window in which every control gets what it needs, the
// controls being fixed fractions of their containers up to the chart area,
// which is the window less the toolbar and the bottom margin. A control the
// table does not place needs nothing.
TwipsSize MinimumWindowSize(std::span<const ControlNeed> needs, std::span<const ContainerMargin> margins,
                            float toolbarHeight);

}  // namespace tide
