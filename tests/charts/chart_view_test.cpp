// Bar positions, the visible bars, the price scale and the view commands.
#include "charts/chart_view.h"
#include "charts/pane_charts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "charts/chart_fixture.h"

namespace tide {
namespace {

TEST(ChartView, VisibleBarsStopAtTheFirstStrokeAtOrLeftOfTheEdge) {
  const struct {
    int bars, spacing;
    int visible, lowestShown;
  } cases[] = {
      {200, 8, 109, 91},  // bar 92 at x = -2 is the first at or left of 0
      {50, 8, 50, 1},     // all fit: the loops start at bar 1
      {5000, 1, 940, 4060},
      {120, 32, 20, 100},  // bar 101 at x = -10
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bars << " bars at spacing " << c.spacing);
    ChartFixture f;
    f.LoadBars(c.bars);
    f.app->settings.BarSpacing = static_cast<Integer>(c.spacing);
    ComputeVisibleBars(ChartInputsOf(*f.app));
    EXPECT_EQ(f.app->view.VisibleBars, c.visible);
    EXPECT_EQ(LowestShownBar(ChartInputsOf(*f.app)), c.lowestShown);
    // A view with bars enough holds BarsInFullView.
    if (c.bars > c.visible) {
      EXPECT_EQ(BarsInFullView(c.spacing), c.visible);
    }
  }
  ChartFixture f;
  f.LoadBars(200);
  EXPECT_EQ(BarX(ChartInputsOf(*f.app), 200), 862);
  EXPECT_EQ(BarX(ChartInputsOf(*f.app), 92), -2);
}

TEST(ChartView, ShiftsMoveHalfTheVisibleBarsWithinTheirLimits) {
  const struct {
    bool right;
    int viewEnd, visible, expected;
  } cases[] = {
      {true, 200, 109, 146},   // Int(109 / 2) = 54
      {true, 150, 109, 109},   // 96 would leave fewer than VisibleBars to the left
      {true, 109, 109, 109},
      {false, 146, 109, 200},  // exactly LastBar
      {false, 180, 109, 200},  // 234 stops at LastBar
      {false, 100, 109, 154},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.right ? "right from " : "left from ") << c.viewEnd);
    ChartFixture f;
    f.LoadBars(200);
    f.s.ViewEndBar = static_cast<Integer>(c.viewEnd);
    f.app->view.VisibleBars = static_cast<std::int16_t>(c.visible);
    c.right ? ShiftBarsRight(ChartInputsOf(*f.app)) : ShiftBarsLeft(ChartInputsOf(*f.app));
    EXPECT_EQ(f.s.ViewEndBar, c.expected);
  }
}

TEST(ChartView, PriceScaleFloorsAndWidensTheAxisToTwoUnits) {
  ChartFixture f;
  f.LoadBars(200);
  for (int bar = 1; bar <= 200; ++bar) {
    f.s.BarHigh[bar] = 100.8f;
    f.s.BarLow[bar] = 100.2f;
    f.s.FastMA[bar] = f.s.SlowMA[bar] = 100.5f;
    f.s.Sine[bar] = f.s.LeadSine[bar] = 0.5f;
  }
  f.s.LeadSine[150] = -0.75f;  // the largest magnitude in view
  f.s.FastMA[50] = 90;         // left of the view: not scanned
  ComputeVisibleBars(ChartInputsOf(*f.app));
  const PriceScale scale = ComputePriceScale(ChartInputsOf(*f.app));
  EXPECT_EQ(f.s.HighestHigh, 101);
  EXPECT_EQ(f.s.LowestLow, 100);
  EXPECT_EQ(scale.axisRange, 2);  // the bars keep their span of 1
  EXPECT_EQ(scale.sineScale, 0.75);
  EXPECT_EQ(PriceY(f.s, 100.5), 500);
}

// Prices of a billion, where one unit more is the same Single: a span all
// the same, never a division by zero.
TEST(ChartView, HugeEqualPricesStillHaveASpan) {
  ChartFixture f;
  f.LoadBars(60);
  for (int bar = 1; bar <= 60; ++bar) f.s.BarHigh[bar] = f.s.BarLow[bar] = f.s.FastMA[bar] = f.s.SlowMA[bar] = 1e9f;
  ComputeVisibleBars(ChartInputsOf(*f.app));
  ComputePriceScale(ChartInputsOf(*f.app));
  EXPECT_GT(f.s.HighestHigh, f.s.LowestLow);
  EXPECT_TRUE(std::isfinite(PriceY(f.s, 1e9)));
}

TEST(ChartView, EmptyScanLeavesTheStartingScale) {
  ChartFixture f;
  f.LoadBars(20);
  f.s.ViewEndBar = 5;  // below FirstBar + 5
  ComputeVisibleBars(ChartInputsOf(*f.app));
  const PriceScale scale = ComputePriceScale(ChartInputsOf(*f.app));
  EXPECT_EQ(f.s.HighestHigh, 1);
  EXPECT_EQ(f.s.LowestLow, 10000);
  EXPECT_EQ(scale.axisRange, 2);
  EXPECT_EQ(scale.sineScale, 0);
  EXPECT_EQ(SineY(0.5, 0), 500);  // no sinewave in view: the zero line
}

}  // namespace
}  // namespace tide
