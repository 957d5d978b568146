// ControlPositions, the pane arrangement and the display-change rule.
#include "shell/window_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "support/recording_views.h"

namespace tide {
namespace {

// kHidden marks a pane that has no top in the table. ExpectPane turns it into an empty pane at the
// bottom.
constexpr float kHidden = -1;

// The table of pane heights and tops by IndicatorPanes, as fractions of H.
struct PaneCase {
  int panes;
  float priceHeight, sineTop, phaseTop, cycleTop;
};
// Bit 1 is the cycle pane, 2 the phase pane and 4 the sine pane. Each shown pane takes 0.13 from
// the price pane's 0.96, and the shown panes stack upward from 0.87.
const PaneCase kPaneCases[] = {
    {0, 0.96f, kHidden, kHidden, kHidden}, {1, 0.83f, kHidden, kHidden, 0.87f},
    {2, 0.83f, kHidden, 0.87f, kHidden},   {3, 0.70f, kHidden, 0.74f, 0.87f},
    {4, 0.83f, 0.87f, kHidden, kHidden},   {5, 0.70f, 0.74f, kHidden, 0.87f},
    {6, 0.70f, 0.74f, 0.87f, kHidden},     {7, 0.57f, 0.61f, 0.74f, 0.87f},
};

// A hidden pane has zero height, with its top at the area's height. A shown pane is 0.13 of the
// height and runs the full width.
void ExpectPane(const TwipsRect& pane, float topFraction, float w, float h) {
  if (topFraction == kHidden) {
    EXPECT_EQ(pane, (TwipsRect{0, h, w, 0}));
  } else {
    EXPECT_EQ(pane, (TwipsRect{0, topFraction * h, w, 0.13f * h}));
  }
}

TEST(LayoutPanes, ArrangementFollowsTheTableAndFillsTheArea) {
  const TwipsRect area{0, 585, 19200, 11737};  // an odd height shows single-precision products
  for (const PaneCase& c : kPaneCases) {
    SCOPED_TRACE(c.panes);
    const PaneArrangement panes = ArrangePanes(c.panes, area);
    // Pane tops are relative to the area: the area's own top, 585, is not added.
    EXPECT_EQ(panes.price, (TwipsRect{0, 0.04f * area.height, area.width, c.priceHeight * area.height}));
    ExpectPane(panes.sine, c.sineTop, area.width, area.height);
    ExpectPane(panes.phase, c.phaseTop, area.width, area.height);
    ExpectPane(panes.cycle, c.cycleTop, area.width, area.height);
    // The shown panes reach the bottom of the area.
    const float shownHeights = panes.sine.height + panes.phase.height + panes.cycle.height;
    // The date strip, the price pane and the shown panes make up the whole height. With 7 panes
    // that is 0.04 + 0.57 + 3 × 0.13 = 1.00.
    EXPECT_NEAR(0.04f * area.height + panes.price.height + shownHeights, area.height, 0.01f);
  }
}

TEST(LayoutPanes, SwitchingIndicatorsOffAndOnRestoresThePanes) {
  const TwipsRect area{0, 600, 14400, 9880};
  const PaneArrangement all = ArrangePanes(7, area);
  const PaneArrangement none = ArrangePanes(0, area);
  EXPECT_EQ(none.price.top + none.price.height, 0.04f * area.height + 0.96f * area.height);
  EXPECT_EQ(ArrangePanes(7, area), all);
  // Only Spectrum: the cycle pane, not the sine pane, takes the bottom.
  EXPECT_EQ(ArrangePanes(1, area).cycle.top, 0.87f * area.height);
  EXPECT_EQ(ArrangePanes(1, area).sine.height, 0);
  // A value the check boxes cannot give is held inside the table.
  EXPECT_EQ(ArrangePanes(9, area), all);
  EXPECT_EQ(ArrangePanes(-2, area), none);
}

TEST(LayoutPositions, PlacesWindowChartAreaPanesAndPanels) {
  const TwipsRect work{120, 60, 14400, 10800};
  // The arguments are the work area, a toolbar height of 600 and pane bits 3.
  const WindowLayout layout = ControlPositions(work, 600, 3);
  EXPECT_EQ(layout.mainWindow, work);
  // The chart height is the work height less the toolbar and a 320 bottom margin: 10800 − 600 −
  // 320 = 9880.
  const float h = 10800 - 600 - 320;
  const float w = 14400;
  // The chart area starts below the toolbar at left 0, whatever the work area's left of 120.
  EXPECT_EQ(layout.chartArea, (TwipsRect{0, 600, w, h}));
  EXPECT_EQ(layout.datePane, (TwipsRect{0, 0, w, 0.04f * h}));
  EXPECT_EQ(layout.panes, ArrangePanes(3, layout.chartArea));
  // The trade grid starts at 0.13 of the height, not 0.1, so it sits lower than the other middle
  // panels.
  const std::pair<TwipsRect, TwipsRect> panels[] = {
      {layout.tradeGrid, {0.1f * w, 0.13f * h, 0.8f * w, 0.8f * h}},
      {layout.wizardStep, {0.1f * w, 0.1f * h, 0.8f * w, 0.8f * h}},
      {layout.filePanel, {0.1f * w, 0.1f * h, 0.8f * w, 0.8f * h}},
      {layout.customizePanel, {0.1f * w, 0.1f * h, 0.8f * w, 0.8f * h}},
      {layout.priceMonitorPanel, {0, 0.04f * h, 0.25f * w, 0.57f * h}},
      {layout.barPickPrompt, {0.2f * w, 0.9f * h, 0.6f * w, 0.07f * h}},
  };
  for (const auto& [actual, expected] : panels) EXPECT_EQ(actual, expected);

  // A work area too low for the toolbar leaves an empty chart area, not a negative one.
  EXPECT_EQ(ControlPositions({0, 0, 800, 700}, 600, 7).chartArea.height, 0);

  RecordingMainWindow window;
  // ShowWindowLayout sends each rectangle to the window. All four wizard steps share one
  // rectangle, so WizardStep4 gets layout.wizardStep.
  ShowWindowLayout(layout, window);
  EXPECT_EQ(window.bounds[WindowPart::MainWindow], work);
  EXPECT_EQ(window.bounds[WindowPart::CyclePane], layout.panes.cycle);
  EXPECT_EQ(window.bounds[WindowPart::WizardStep4], layout.wizardStep);
  EXPECT_EQ(window.bounds[WindowPart::WizardPrompt], layout.barPickPrompt);
}

// Resizing lays out again for the new width and height while keeping the old left and top (120,
// 60). The main window's own bounds are never set.
TEST(LayoutResize, LaysOutTheContentsOverTheNewSizeAndLeavesTheWindowWhereItIs) {
  AppState app;
  RecordingMainWindow window;
  window.toolbarHeight = 600;
  app.settings.IndicatorPanes = 5;
  app.panels.layout = ControlPositions({120, 60, 14400, 10800}, 600, 5);
  LayOutResizedWindow(app, window, 9600, 7200);
  const WindowLayout expected = ControlPositions({120, 60, 9600, 7200}, 600, 5);
  EXPECT_EQ(app.panels.layout.chartArea, expected.chartArea);
  EXPECT_EQ(window.bounds[WindowPart::ChartArea], expected.chartArea);
  EXPECT_EQ(window.bounds[WindowPart::SinePane], expected.panes.sine);
  EXPECT_EQ(window.bounds[WindowPart::FilePanel], expected.filePanel);
  EXPECT_EQ(window.bounds.count(WindowPart::MainWindow), 0u);
}

// Each axis is treated on its own: where the work area is smaller, the window takes its start and
// size; otherwise the window keeps its own.
TEST(LayoutDisplayChange, ShrinksTheWindowOnlyWhereTheWorkAreaIsSmaller) {
  const TwipsRect window{100, 200, 14400, 10800};
  struct Case {
    const char* name;
    TwipsRect workArea, expected;
  };
  const Case cases[] = {
      {"larger work area leaves the window", {0, 0, 19200, 14400}, window},
      {"narrower", {30, 40, 9600, 14400}, {30, 200, 9600, 10800}},
      {"lower", {30, 40, 19200, 7200}, {100, 40, 14400, 7200}},
      {"smaller both ways", {30, 40, 9600, 7200}, {30, 40, 9600, 7200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FitWindowIntoWorkArea(window, c.workArea), c.expected);
  }
  // The splash panel sits inside a 10% margin on every side, which leaves 80% of each size.
  EXPECT_EQ(SplashPanelRect({0, 0, 1000, 500}), (TwipsRect{100, 50, 800, 400}));
}

// Every placement is a fraction of its container, and each control appears at most once in the
// same container.
TEST(LayoutControls, EveryControlLiesInsideItsContainer) {
  std::map<std::pair<Placed, Placed>, int> seen;
  for (const Placement& p : PanelPlacements()) {
    SCOPED_TRACE(static_cast<int>(p.control));
    EXPECT_GE(p.left, 0);
    EXPECT_GE(p.top, 0);
    EXPECT_GT(p.width, 0);
    EXPECT_GT(p.height, 0);
    EXPECT_LE(p.left + p.width, 1.0f);
    EXPECT_LE(p.top + p.height, 1.0f);
    // The pre-increment makes a second placement of the same pair count as 2, which fails the
    // check.
    EXPECT_EQ(++seen[std::make_pair(p.control, p.container)], 1);
  }
}

TEST(LayoutControls, TellingRowsAsTheLayoutGivesThem) {
  struct Row {
    Placed control, container;
    TwipsRect fractions;
  };
  const Row rows[] = {
      {Placed::QuickPathFrame, Placed::WizardStep, {0.05f, 0.25f, 0.9f, 0.55f}},
      {Placed::SelectButton, Placed::QuickPathFrame, {0.875f, 0.6f, 0.1f, 0.14f}},
      {Placed::DeleteButton, Placed::QuickPathFrame, {0.875f, 0.8f, 0.1f, 0.14f}},
      {Placed::ExitButton, Placed::WizardStep, {0.7f, 0.85f, 0.1f, 0.075f}},
      {Placed::NextButton, Placed::WizardStep, {0.85f, 0.85f, 0.1f, 0.075f}},
      {Placed::DataTypeTabs, Placed::WizardStep, {0.05f, 0.15f, 0.9f, 0.65f}},
      {Placed::SettingsFrame, Placed::CustomizePanel, {0.04f, 0.02f, 0.92f, 0.67f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.control));
    const Placement* found = nullptr;
    for (const Placement& p : PanelPlacements())
      if (p.control == row.control && p.container == row.container) found = &p;
    ASSERT_NE(found, nullptr);
    // PlaceInContainer scales the left and width by the container's width (2000) and the top and
    // height by its height (1000).
    EXPECT_EQ(PlaceInContainer(*found, 2000, 1000),
              (TwipsRect{row.fractions.left * 2000, row.fractions.top * 1000, row.fractions.width * 2000,
                         row.fractions.height * 1000}));
  }
}

// The smallest window: each need divided by the fractions of every container
// on its way out to the chart area, the margins added where they are kept,
// then the toolbar (600 here) and the bottom margin (320).
TEST(LayoutMinimumWindow, GivesEveryControlWhatItNeeds) {
  // In the Exit case, 1440 / 0.1 / 0.8 = 18000 wide and 450 / 0.075 / 0.8 + 920 = 8420 high.
  struct Case {
    const char* name;
    ControlNeed need;
    TwipsSize window;
  };
  const Case cases[] = {
      {"a step's Exit: the step is 0.8 of the area", {Placed::ExitButton, Placed::WizardStep, 1440, 450},
       {1440 / 0.1f / 0.8f, 450 / 0.075f / 0.8f + 920}},
      {"Select: through the Quick Path frame and its margin",
       {Placed::SelectButton, Placed::QuickPathFrame, 720, 280},
       {(720 / 0.1f + 150) / 0.9f / 0.8f, (280 / 0.14f + 300) / 0.55f / 0.8f + 920}},
      {"a panel laying out its own controls", {Placed::PriceMonitorPanel, Placed::ChartArea, 1500, 3600},
       {1500 / 0.25f, 3600 / 0.57f + 920}},
      {"a control the table does not place needs nothing", {Placed::SelectButton, Placed::FilePanel, 9999, 9999},
       {0, 920}},
  };
  // Only the Quick Path frame keeps margins, 150 across and 300 down. They are added after
  // dividing by the control's own fraction, before dividing by the frame's.
  const ContainerMargin margins[] = {{Placed::QuickPathFrame, 150, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ControlNeed needs[] = {c.need};
    // The 600 passed here is the toolbar height. The 920 in the cases is that plus the 320 bottom
    // margin.
    const TwipsSize window = MinimumWindowSize(needs, margins, 600);
    EXPECT_NEAR(window.width, c.window.width, 0.5f);
    EXPECT_NEAR(window.height, c.window.height, 0.5f);
  }
  // Together: the widest and the highest of them.
  const ControlNeed both[] = {cases[1].need, cases[2].need};
  EXPECT_NEAR(MinimumWindowSize(both, margins, 600).width, cases[1].window.width, 0.5f);
  EXPECT_NEAR(MinimumWindowSize(both, margins, 600).height, cases[2].window.height, 0.5f);
}

TEST(LayoutMinimumWindow, FractionOfTheChartAreaThroughTheContainers) {
  // The fractions multiply along the path up to the chart area: frame within step within area.
  const TwipsSize select = ChartAreaFraction(Placed::SelectButton, Placed::QuickPathFrame);
  EXPECT_NEAR(select.width, 0.1f * 0.9f * 0.8f, 1e-6f);
  EXPECT_NEAR(select.height, 0.14f * 0.55f * 0.8f, 1e-6f);
  // A pair the table does not place gives a zero size, not an error.
  EXPECT_EQ(ChartAreaFraction(Placed::SelectButton, Placed::FilePanel), TwipsSize{});
}

}  // namespace
}  // namespace tide
