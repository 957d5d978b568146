// The cycle prediction: its path in cycle and trend mode, its place from a
// full redraw, and the bars it refuses.
#include "charts/draw_prediction.h"
#include "charts/pane_charts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "charts/chart_fixture.h"

namespace tide {
namespace {

using Segment = std::array<float, 4>;

// The prediction's segments (pen colour 3, the default PredictionColor).
std::vector<Segment> PredictionSegments(const ChartFixture& f) {
  std::vector<Segment> segments;
  for (const std::string& op : f.Ops("price line")) {
    Segment seg{};
    char pen[32] = {};
    if (std::sscanf(op.c_str(), "price line %f %f %f %f %31[^\n]", &seg[0], &seg[1], &seg[2], &seg[3], pen) == 5 &&
        std::string(pen) == "3 solid 1")
      segments.push_back(seg);
  }
  return segments;
}

// Bar 100 of 200: cycle 20, median price 100, Filter10 - Filter20 swinging
// between -1 and 1 over the last cycle; the price scale 90..110.
void SetUpBar100(ChartFixture& f, std::string_view mode, float phase) {
  f.LoadBars(200);
  f.s.DominantCycle[100] = 20;
  f.s.Phase[100] = phase;
  f.s.MedianPrice[100] = 100;
  f.s.MedianPrice[96] = 95;  // a drift of 1 per bar in trend mode
  f.s.Filter10[80] = 1;
  f.s.Filter10[90] = -1;
  f.s.Filter10[79] = 5;  // one bar beyond the cycle: not part of the swing
  SetMode(f.s.Mode[100], mode);
  f.s.HighestHigh = 110;
  f.s.LowestLow = 90;
  f.app->view.PredictionBar = 100;
}

TEST(DrawPrediction, CycleAndTrendPathsStartAtTheMedianPrice) {
  const struct {
    const char* name;
    std::string_view mode;
    float phase;
    float peakY, lastY;  // the end of the fifth segment and of the last
    float offset5;
  } cases[] = {
      // A pure sinusoid of half-height 1: half a cycle, back to the median.
      {"cycle", kCycleMode, 0, 450, 500, 1},
      // A quarter of the swing plus 1 per bar; at phase 90 the pivot lies
      // 0.25 below the median: 99.75 + 10 - 0.25 = 109.5 at the end.
      {"trend", kTrendMode, 90, 262.5f, 25, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChartFixture f;
    SetUpBar100(f, c.mode, c.phase);
    DrawPrediction(ChartInputsOf(*f.app), f.ui, f.list.price);
    const std::vector<Segment> segments = PredictionSegments(f);
    ASSERT_EQ(segments.size(), 10u);
    EXPECT_EQ(segments.front()[0], 62);  // the stroke of bar 100
    EXPECT_NEAR(segments.front()[1], 500, 0.01);
    for (std::size_t j = 1; j < segments.size(); ++j) {
      EXPECT_EQ(segments[j][0], segments[j - 1][2]);
      EXPECT_EQ(segments[j][1], segments[j - 1][3]);
    }
    EXPECT_NEAR(segments[4][3], c.peakY, 0.01);
    EXPECT_EQ(segments.back()[2], 142);  // ten bars right of bar 100
    EXPECT_NEAR(segments.back()[3], c.lastY, 0.01);
    EXPECT_NEAR(f.s.AnalysisWindow[5], c.offset5, 1e-5);
    EXPECT_EQ(f.list.ops.back(), "price show");
    EXPECT_EQ(f.ui.cursors, std::vector<Cursor>{Cursor::Arrow});
  }
}

TEST(DrawPrediction, LookBackReachingFirstBarStillDraws) {
  ChartFixture f;
  SetUpBar100(f, kCycleMode, 0);
  f.s.FirstBar = 80;  // bar 100 - cycle 20
  DrawPrediction(ChartInputsOf(*f.app), f.ui, f.list.price);
  EXPECT_EQ(PredictionSegments(f).size(), 10u);
}

TEST(DrawPrediction, FromAFullRedrawItFillsThePredictionZone) {
  ChartFixture f;
  f.LoadBars(200);
  f.Redraw();
  const std::vector<Segment> segments = PredictionSegments(f);
  ASSERT_EQ(segments.size(), 10u);
  EXPECT_EQ(segments.front()[0], 862);
  EXPECT_EQ(segments.back()[2], 942);
}

TEST(DrawPrediction, BarsWithoutACycleOrLookBackDrawNothing) {
  const struct {
    const char* name;
    int bar, cycle, lastBar, firstBar;
  } cases[] = {
      {"no cycle", 100, 0, 200, 1},
      {"bar closer to 0 than its cycle", 10, 20, 200, 1},
      {"bar closer to 0 than four bars", 3, 2, 200, 1},
      {"a bar left of bar 1", -739, 20, 200, 1},
      {"nothing loaded", 100, 20, 0, 1},
      // The slots below FirstBar hold another security's filters and prices.
      {"the cycle's look-back reaches below FirstBar", 100, 20, 200, 81},
      {"the drift's look-back reaches below FirstBar", 100, 3, 200, 97},
      {"a bar below FirstBar", 100, 20, 200, 150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChartFixture f;
    SetUpBar100(f, kCycleMode, 0);
    f.app->view.PredictionBar = static_cast<std::int16_t>(c.bar);
    if (c.bar >= 0) f.s.DominantCycle[c.bar] = static_cast<Integer>(c.cycle);
    f.s.LastBar = static_cast<Integer>(c.lastBar);
    f.s.FirstBar = static_cast<Integer>(c.firstBar);
    f.s.AnalysisWindow[0] = 7;
    DrawPrediction(ChartInputsOf(*f.app), f.ui, f.list.price);
    EXPECT_TRUE(f.list.ops.empty());
    EXPECT_TRUE(f.ui.calls.empty());
    EXPECT_EQ(f.s.AnalysisWindow[0], 7);
  }
}

}  // namespace
}  // namespace tide
