// ControlPositions, the pane arrangement and the display-change rule.
#include "shell/window_layout.h"

#include <algorithm>

#include "shell/views.h"

namespace tide {
namespace {

// The pane arrangement table, as fractions of the chart area's height; a
// negative top marks a hidden pane.
struct PaneRow {
  // All values are fractions of the chart area's height. Each top is where an indicator pane
  // starts, and every indicator pane has the same height.
  float priceHeight;
  float sineTop, phaseTop, cycleTop;
};
// This is an exact sentinel, compared with == in IndicatorPane. No valid top fraction is negative.
constexpr float kHidden = -1;
// The panes stack under the date strip. For example, in the "phase, spectrum" row the price pane
// runs from 0.04 to 0.74, phase from 0.74 to 0.87 and the cycle pane from 0.87 to 1.00.
constexpr float kIndicatorHeight = 0.13f;
constexpr float kPriceTop = 0.04f;
// The row index is the bit sum from IndicatorPanesFor. For example, sinewave plus spectrum is 4 +
// 1 = 5, which gives a 0.70 price pane, sine at 0.74 and cycle at 0.87.
constexpr PaneRow kPaneRows[8] = {
    {0.96f, kHidden, kHidden, kHidden},  // price only
    {0.83f, kHidden, kHidden, 0.87f},    // spectrum
    {0.83f, kHidden, 0.87f, kHidden},    // phase
    {0.70f, kHidden, 0.74f, 0.87f},      // phase, spectrum
    {0.83f, 0.87f, kHidden, kHidden},    // sinewave
    {0.70f, 0.74f, kHidden, 0.87f},      // sinewave, spectrum
    {0.70f, 0.74f, 0.87f, kHidden},      // sinewave, phase
    {0.57f, 0.61f, 0.74f, 0.87f},        // all three
};

TwipsRect IndicatorPane(float topFraction, float width, float height) {
  // A hidden pane still gets a rectangle: full width and zero height at the chart area's bottom
  // edge.
  if (topFraction == kHidden) return {0, height, width, 0};
  return {0, topFraction * height, width, kIndicatorHeight * height};
}

TwipsRect Fraction(float width, float height, float left, float top, float w, float h) {
  // Horizontal values scale by width and vertical values by height, which gives offsets inside the
  // area whose size is passed in.
  return {left * width, top * height, w * width, h * height};
}

// The overlay panels as fractions of the chart area.
struct PanelFractions {
  float left, top, width, height;
};
// The file panel, the wizard steps and the Customize panel take turns in the middle.
constexpr PanelFractions kMiddlePanel = {0.1f, 0.1f, 0.8f, 0.8f};
// The trade grid sits 0.03 lower than the other middle panels but has the same size.
constexpr PanelFractions kTradeGrid = {0.1f, 0.13f, 0.8f, 0.8f};
// The monitor starts at kPriceTop, and its 0.57 height equals the price pane's height when all
// three indicators show.
constexpr PanelFractions kPriceMonitorPanel = {0, 0.04f, 0.25f, 0.57f};
// The prompt is a strip near the bottom, from 0.90 to 0.97 of the chart area's height.
constexpr PanelFractions kBarPickPrompt = {0.2f, 0.9f, 0.6f, 0.07f};

TwipsRect Place(const PanelFractions& f, float width, float height) {
  return Fraction(width, height, f.left, f.top, f.width, f.height);
}

// A panel's fractions, or nothing for what is no panel of the chart area.
const PanelFractions* PanelOf(Placed panel) {
  // Only these five kinds of panel sit directly on the chart area. ChartAreaFor treats any other
  // outermost container as unplaced.
  switch (panel) {
    case Placed::FilePanel:
    case Placed::WizardStep:
    case Placed::CustomizePanel: return &kMiddlePanel;
    case Placed::PriceMonitorPanel: return &kPriceMonitorPanel;
    case Placed::BarPickPrompt: return &kBarPickPrompt;
    default: return nullptr;
  }
}

using P = Placed;
// Each row gives a control, its container and its left, top, width and height as fractions of that
// container. Containers nest, for example an extension option inside ExtensionFrame inside
// DataTypeTabs inside WizardStep. FirstOption and SecondOption appear under three frames, so a
// lookup needs both control and container. The P(int(...) + n) rows are the enum values following
// LineOption1, WidthDisplay1 and Swatch1, and their tops step by 0.105, from 0.13 to 0.865.
constexpr Placement kPlacements[] = {
    // FilePanel: the file list (or the master list in its place) on the left,
    // the portfolio on the right, the options along the bottom.
    {P::FilesHeading, P::FilePanel, 0.03f, 0.03f, 0.44f, 0.05f},
    {P::FileListBox, P::FilePanel, 0.03f, 0.09f, 0.44f, 0.62f},
    {P::PortfolioHeading, P::FilePanel, 0.53f, 0.03f, 0.44f, 0.05f},
    {P::PortfolioListBox, P::FilePanel, 0.53f, 0.09f, 0.44f, 0.62f},
    {P::AddButton, P::FilePanel, 0.33f, 0.75f, 0.14f, 0.08f},
    {P::DeleteFileButton, P::FilePanel, 0.53f, 0.75f, 0.135f, 0.08f},
    {P::SortListButton, P::FilePanel, 0.675f, 0.75f, 0.115f, 0.08f},
    {P::PrintSummaryButton, P::FilePanel, 0.80f, 0.75f, 0.17f, 0.08f},
    {P::SaveToFileBox, P::FilePanel, 0.03f, 0.88f, 0.2f, 0.06f},
    {P::FullFileLoadOption, P::FilePanel, 0.53f, 0.88f, 0.17f, 0.06f},
    {P::FastLoadOption, P::FilePanel, 0.71f, 0.88f, 0.26f, 0.06f},
    // Every wizard step: its text at the top, "Exit" and "Next" (or "Finish").
    // Step 1's long text has the room above its Quick Path frame.
    {P::StepText, P::WizardStep, 0.05f, 0.03f, 0.9f, 0.11f},
    {P::QuickPathStepText, P::WizardStep, 0.05f, 0.03f, 0.9f, 0.2f},
    {P::ExitButton, P::WizardStep, 0.7f, 0.85f, 0.1f, 0.075f},
    {P::NextButton, P::WizardStep, 0.85f, 0.85f, 0.1f, 0.075f},
    // Step 1: the Quick Path frame with its two columns and buttons.
    {P::QuickPathFrame, P::WizardStep, 0.05f, 0.25f, 0.9f, 0.55f},
    {P::QuickPathTypeColumn, P::QuickPathFrame, 0.03f, 0.15f, 0.25f, 0.8f},
    {P::QuickPathPathColumn, P::QuickPathFrame, 0.29f, 0.15f, 0.55f, 0.8f},
    {P::DefaultLabel, P::QuickPathFrame, 0.875f, 0.15f, 0.1f, 0.1f},
    {P::SelectButton, P::QuickPathFrame, 0.875f, 0.6f, 0.1f, 0.14f},
    {P::DeleteButton, P::QuickPathFrame, 0.875f, 0.8f, 0.1f, 0.14f},
    // Step 2: the tab strip with the extension frame on its first tab.
    {P::DataTypeTabs, P::WizardStep, 0.05f, 0.15f, 0.9f, 0.65f},
    {P::ExtensionFrame, P::DataTypeTabs, 0.05f, 0.05f, 0.4f, 0.9f},
    {P::ExtensionOption1, P::ExtensionFrame, 0.1f, 0.1f, 0.8f, 0.11f},
    {P::ExtensionOption2, P::ExtensionFrame, 0.1f, 0.222f, 0.8f, 0.11f},
    {P::ExtensionOption3, P::ExtensionFrame, 0.1f, 0.344f, 0.8f, 0.11f},
    {P::ExtensionOption4, P::ExtensionFrame, 0.1f, 0.466f, 0.8f, 0.11f},
    {P::ExtensionOption5, P::ExtensionFrame, 0.1f, 0.588f, 0.8f, 0.11f},
    {P::ExtensionOption6, P::ExtensionFrame, 0.1f, 0.71f, 0.8f, 0.11f},
    {P::ExtensionOption7, P::ExtensionFrame, 0.1f, 0.832f, 0.8f, 0.11f},
    // Steps 3 and 4.
    {P::DriveListBox, P::WizardStep, 0.05f, 0.25f, 0.5f, 0.55f},
    {P::DirectoryPathLabel, P::WizardStep, 0.05f, 0.16f, 0.1f, 0.06f},
    {P::DirectoryPathBox, P::WizardStep, 0.15f, 0.16f, 0.8f, 0.06f},
    {P::DirectoryListBox, P::WizardStep, 0.05f, 0.25f, 0.9f, 0.55f},
    // CustomizePanel: the settings frame above the two bars and the button.
    {P::SettingsFrame, P::CustomizePanel, 0.04f, 0.02f, 0.92f, 0.67f},
    // The left column's frames share out its height so that every check box
    // and option gets about the same, the line frame takes the rest.
    {P::IndicatorsFrame, P::SettingsFrame, 0.02f, 0.03f, 0.35f, 0.37f},
    {P::SinewaveBox, P::IndicatorsFrame, 0.1f, 0.22f, 0.8f, 0.22f},
    {P::PhaseBox, P::IndicatorsFrame, 0.1f, 0.47f, 0.8f, 0.22f},
    {P::SpectrumBox, P::IndicatorsFrame, 0.1f, 0.72f, 0.8f, 0.22f},
    {P::StyleFrame, P::SettingsFrame, 0.02f, 0.42f, 0.35f, 0.26f},
    {P::FirstOption, P::StyleFrame, 0.1f, 0.28f, 0.8f, 0.3f},
    {P::SecondOption, P::StyleFrame, 0.1f, 0.62f, 0.8f, 0.3f},
    {P::SpectrumFrame, P::SettingsFrame, 0.02f, 0.7f, 0.17f, 0.27f},
    {P::FirstOption, P::SpectrumFrame, 0.1f, 0.28f, 0.8f, 0.3f},
    {P::SecondOption, P::SpectrumFrame, 0.1f, 0.62f, 0.8f, 0.3f},
    {P::DateScaleFrame, P::SettingsFrame, 0.2f, 0.7f, 0.17f, 0.27f},
    {P::FirstOption, P::DateScaleFrame, 0.1f, 0.28f, 0.8f, 0.3f},
    {P::SecondOption, P::DateScaleFrame, 0.1f, 0.62f, 0.8f, 0.3f},
    {P::LineFrame, P::SettingsFrame, 0.39f, 0.03f, 0.59f, 0.94f},
    {P::WidthHeading, P::LineFrame, 0.6f, 0.04f, 0.15f, 0.08f},
    {P::ColorHeading, P::LineFrame, 0.8f, 0.04f, 0.15f, 0.08f},
    {P::LineOption1, P::LineFrame, 0.04f, 0.13f, 0.5f, 0.09f},
    {P(int(P::LineOption1) + 1), P::LineFrame, 0.04f, 0.235f, 0.5f, 0.09f},
    {P(int(P::LineOption1) + 2), P::LineFrame, 0.04f, 0.34f, 0.5f, 0.09f},
    {P(int(P::LineOption1) + 3), P::LineFrame, 0.04f, 0.445f, 0.5f, 0.09f},
    {P(int(P::LineOption1) + 4), P::LineFrame, 0.04f, 0.55f, 0.5f, 0.09f},
    {P(int(P::LineOption1) + 5), P::LineFrame, 0.04f, 0.655f, 0.5f, 0.09f},
    {P(int(P::LineOption1) + 6), P::LineFrame, 0.04f, 0.76f, 0.5f, 0.09f},
    {P::LineOption8, P::LineFrame, 0.04f, 0.865f, 0.5f, 0.09f},
    {P::WidthDisplay1, P::LineFrame, 0.6f, 0.13f, 0.15f, 0.09f},
    {P(int(P::WidthDisplay1) + 1), P::LineFrame, 0.6f, 0.235f, 0.15f, 0.09f},
    {P(int(P::WidthDisplay1) + 2), P::LineFrame, 0.6f, 0.34f, 0.15f, 0.09f},
    {P(int(P::WidthDisplay1) + 3), P::LineFrame, 0.6f, 0.445f, 0.15f, 0.09f},
    {P(int(P::WidthDisplay1) + 4), P::LineFrame, 0.6f, 0.55f, 0.15f, 0.09f},
    {P(int(P::WidthDisplay1) + 5), P::LineFrame, 0.6f, 0.655f, 0.15f, 0.09f},
    {P(int(P::WidthDisplay1) + 6), P::LineFrame, 0.6f, 0.76f, 0.15f, 0.09f},
    {P::WidthDisplay8, P::LineFrame, 0.6f, 0.865f, 0.15f, 0.09f},
    {P::Swatch1, P::LineFrame, 0.8f, 0.13f, 0.15f, 0.09f},
    {P(int(P::Swatch1) + 1), P::LineFrame, 0.8f, 0.235f, 0.15f, 0.09f},
    {P(int(P::Swatch1) + 2), P::LineFrame, 0.8f, 0.34f, 0.15f, 0.09f},
    {P(int(P::Swatch1) + 3), P::LineFrame, 0.8f, 0.445f, 0.15f, 0.09f},
    {P(int(P::Swatch1) + 4), P::LineFrame, 0.8f, 0.55f, 0.15f, 0.09f},
    {P(int(P::Swatch1) + 5), P::LineFrame, 0.8f, 0.655f, 0.15f, 0.09f},
    {P(int(P::Swatch1) + 6), P::LineFrame, 0.8f, 0.76f, 0.15f, 0.09f},
    {P::Swatch8, P::LineFrame, 0.8f, 0.865f, 0.15f, 0.09f},
    {P::WidthBarLabel, P::CustomizePanel, 0.04f, 0.7f, 0.3f, 0.04f},
    {P::WidthBar, P::CustomizePanel, 0.04f, 0.74f, 0.92f, 0.05f},
    {P::ColorBarLabel, P::CustomizePanel, 0.04f, 0.8f, 0.3f, 0.04f},
    {P::ColorBar, P::CustomizePanel, 0.04f, 0.84f, 0.92f, 0.05f},
    {P::SetAndExitButton, P::CustomizePanel, 0.4f, 0.91f, 0.2f, 0.07f},
    {P::ShowTradesBox, P::CustomizePanel, 0.04f, 0.91f, 0.3f, 0.07f},
};

}  // namespace

// This is a bitmask with sinewave as 4, phase as 2 and spectrum as 1. None gives 0 and all three
// give 7, which are the bounds of kPaneRows.
std::int16_t IndicatorPanesFor(bool sinewave, bool phase, bool spectrum) {
  return static_cast<std::int16_t>(4 * sinewave + 2 * phase + spectrum);
}

PaneArrangement ArrangePanes(int indicatorPanes, const TwipsRect& chartArea) {
  // The clamp keeps any stored value inside the eight rows. For example, 9 uses row 7 and -1 uses
  // row 0.
  const PaneRow& row = kPaneRows[std::clamp(indicatorPanes, 0, 7)];
  const float w = chartArea.width;
  const float h = chartArea.height;
  return {
      {0, kPriceTop * h, w, row.priceHeight * h},
      IndicatorPane(row.sineTop, w, h),
      IndicatorPane(row.phaseTop, w, h),
      IndicatorPane(row.cycleTop, w, h),
  };
}

WindowLayout ControlPositions(const TwipsRect& workArea, float toolbarHeight, int indicatorPanes) {
  WindowLayout layout;
  layout.mainWindow = workArea;
  // A negative height is no size a window can take: a tiny work area leaves
  // the chart area empty instead.
  const float chartHeight = std::max(0.0f, workArea.height - toolbarHeight - kChartAreaBottomMargin);
  // The chart area starts just below the toolbar and spans the full width. Every pane and panel
  // below is measured from it.
  layout.chartArea = {0, toolbarHeight, workArea.width, chartHeight};
  const float w = layout.chartArea.width;
  const float h = layout.chartArea.height;
  layout.datePane = {0, 0, w, kPriceTop * h};
  layout.panes = ArrangePanes(indicatorPanes, layout.chartArea);
  layout.tradeGrid = Place(kTradeGrid, w, h);
  // The wizard steps, file panel and Customize panel share one rectangle. ShowMiddlePanel keeps
  // only one of them visible.
  layout.wizardStep = Place(kMiddlePanel, w, h);
  layout.filePanel = Place(kMiddlePanel, w, h);
  layout.customizePanel = Place(kMiddlePanel, w, h);
  layout.priceMonitorPanel = Place(kPriceMonitorPanel, w, h);
  layout.barPickPrompt = Place(kBarPickPrompt, w, h);
  return layout;
}

TwipsRect FitWindowIntoWorkArea(const TwipsRect& window, const TwipsRect& workArea) {
  TwipsRect fitted = window;
  // Each dimension is handled on its own. Only a window wider or taller than the work area is
  // shrunk to it, with that dimension's origin moved to the work area's. A window that fits in
  // size keeps its position unchanged.
  if (workArea.width < window.width) {
    fitted.left = workArea.left;
    fitted.width = workArea.width;
  }
  if (workArea.height < window.height) {
    fitted.top = workArea.top;
    fitted.height = workArea.height;
  }
  return fitted;
}

TwipsRect SplashPanelRect(const TwipsRect& screen) {
  // This is the central 80% of the screen, with a 10% margin on every side.
  return Fraction(screen.width, screen.height, 0.1f, 0.1f, 0.8f, 0.8f);
}

void ShowWindowLayout(const WindowLayout& layout, MainWindowView& window, bool placeWindow) {
  using W = WindowPart;
  // A resize passes false, so the main window's own bounds are not set again and only the parts
  // inside it move.
  if (placeWindow) window.Place(W::MainWindow, layout.mainWindow);
  window.Place(W::ChartArea, layout.chartArea);
  window.Place(W::DatePane, layout.datePane);
  window.Place(W::PricePane, layout.panes.price);
  window.Place(W::SinePane, layout.panes.sine);
  window.Place(W::PhasePane, layout.panes.phase);
  window.Place(W::CyclePane, layout.panes.cycle);
  window.Place(W::TradeGrid, layout.tradeGrid);
  // All four wizard steps get the same rectangle; only one step is visible at a time.
  for (WindowPart step : {W::WizardStep1, W::WizardStep2, W::WizardStep3, W::WizardStep4})
    window.Place(step, layout.wizardStep);
  window.Place(W::FilePanel, layout.filePanel);
  window.Place(W::CustomizePanel, layout.customizePanel);
  window.Place(W::PriceMonitorPanel, layout.priceMonitorPanel);
  window.Place(W::WizardPrompt, layout.barPickPrompt);
}

void ShowMiddlePanel(PanelState& panels, Views& views, MiddlePanel panel) {
  // The flag is set first and is true only for the trade grid. ToggleTradeGrid reads it to decide
  // between closing the grid and opening it.
  panels.TradeGridShown = panel == MiddlePanel::TradeGrid;
  if (panel != MiddlePanel::Files) views.files.Show(FilePart::Panel, false);
  if (panel != MiddlePanel::Customize) views.customize.Show(false);
  for (int step = 1; step <= 4; ++step)
    if (panel != MiddlePanel::SetupWizard || step != 1) views.wizard.ShowStep(step, false);
  if (panel != MiddlePanel::TradeGrid) views.trades.Show(false);
  // Every other panel has been hidden by this point, so only the chosen one is shown.
  switch (panel) {
    case MiddlePanel::Files: views.files.Show(FilePart::Panel, true); break;
    case MiddlePanel::Customize: views.customize.Show(true); break;
    case MiddlePanel::SetupWizard: views.wizard.ShowStep(1, true); break;
    case MiddlePanel::TradeGrid: views.trades.Show(true); break;
  }
}

void LayOutResizedWindow(AppState& app, MainWindowView& window, float width, float height) {
  WindowLayout& layout = app.panels.layout;
  // The window keeps the left and top it had in the stored layout and takes the new width and
  // height.
  const TwipsRect bounds = {layout.mainWindow.left, layout.mainWindow.top, width, height};
  // The layout is rebuilt with the current indicator panes and toolbar height, and then stored in
  // place of the old one.
  layout = ControlPositions(bounds, window.ToolbarHeight(), app.settings.IndicatorPanes);
  ShowWindowLayout(layout, window, /*placeWindow=*/false);
}

std::span<const Placement> PanelPlacements() { return kPlacements; }

namespace {

// The lookup needs both control and container, because some controls appear under several
// containers. The first matching row wins.
const Placement* FindPlacement(Placed control, Placed container) {
  for (const Placement& placement : kPlacements)
    if (placement.control == control && placement.container == container) return &placement;
  return nullptr;
}

// The container that holds container, the chart area for a panel.
Placed OuterContainer(Placed container) {
  // The outer container is found from the row in which the container itself is the control. For
  // example, QuickPathFrame gives WizardStep, while WizardStep is no row's control and so gives
  // ChartArea.
  for (const Placement& placement : kPlacements)
    if (placement.control == container) return placement.container;
  return Placed::ChartArea;
}

float MarginOf(std::span<const ContainerMargin> margins, Placed container, bool width) {
  // A container with no listed margin adds nothing.
  for (const ContainerMargin& margin : margins)
    if (margin.container == container) return width ? margin.width : margin.height;
  return 0;
}

// The chart area a need asks for: the need divided by each fraction on the
// way out, each container's margin added; nothing for an unplaced control.
TwipsSize ChartAreaFor(const ControlNeed& need, std::span<const ContainerMargin> margins) {
  // Take DefaultLabel needing a width of 300 with no margins. Inside QuickPathFrame, 300 / 0.1
  // gives 3000. Inside WizardStep, 3000 / 0.9 gives about 3333. kMiddlePanel then takes 3333 /
  // 0.8, which is about 4167 of chart area width.
  Placed control = need.control;
  Placed container = need.container;
  TwipsSize size{need.width, need.height};
  while (container != Placed::ChartArea) {
    const Placement* placement = FindPlacement(control, container);
    // An unplaced control gives an empty size, which cannot raise the maximum in
    // MinimumWindowSize.
    if (placement == nullptr) return {};
    size = {size.width / placement->width + MarginOf(margins, container, true),
            size.height / placement->height + MarginOf(margins, container, false)};
    control = container;
    container = OuterContainer(container);
  }
  // At this point control is the outermost panel. Its fractions against the chart area are the
  // last division.
  const PanelFractions* panel = PanelOf(control);
  if (panel == nullptr) return {};
  return {size.width / panel->width, size.height / panel->height};
}

}  // namespace

TwipsSize ChartAreaFraction(Placed control, Placed container) {
  // A 1 by 1 need with no margins comes out as the reciprocal of the product of the fractions
  // along the chain. Inverting it gives the share of the chart area, for example 0.1 × 0.9 × 0.8 =
  // 0.072 of its width for DefaultLabel.
  const TwipsSize area = ChartAreaFor({control, container, 1, 1}, {});
  // An unplaced control gives a zero area; returning early avoids dividing by zero.
  if (area.width <= 0 || area.height <= 0) return {};
  return {1 / area.width, 1 / area.height};
}

TwipsSize MinimumWindowSize(std::span<const ControlNeed> needs, std::span<const ContainerMargin> margins,
                            float toolbarHeight) {
  TwipsSize chartArea;
  // Width and height take their maximum separately, across every need, so they may come from
  // different controls.
  for (const ControlNeed& need : needs) {
    const TwipsSize area = ChartAreaFor(need, margins);
    chartArea = {std::max(chartArea.width, area.width), std::max(chartArea.height, area.height)};
  }
  // This reverses ControlPositions: the toolbar and bottom margin are added back to the height,
  // and the width needs nothing extra.
  return {chartArea.width, chartArea.height + toolbarHeight + kChartAreaBottomMargin};
}

TwipsRect PlaceInContainer(const Placement& placement, float containerWidth, float containerHeight) {
  // The result is in the container's own coordinates, scaled by that container's size rather than
  // by the chart area's.
  return Fraction(containerWidth, containerHeight, placement.left, placement.top, placement.width, placement.height);
}

}  // namespace tide
