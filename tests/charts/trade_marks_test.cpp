// The simulation's stop and reversals on the price pane, when asked for.
#include "charts/trade_marks.h"

#include <gtest/gtest.h>

#include <sstream>

#include "chart_fixture.h"
#include "charts/chart_view.h"

namespace tide {
namespace {

struct LineOp {
  float x1, y1, x2, y2;
  int colour;
  std::string style;
  int width;
};

// The price pane's lines drawn with the pen of colour and width.
std::vector<LineOp> PriceLines(const ChartFixture& f, int colour, int width) {
  std::vector<LineOp> lines;
  for (const std::string& op : f.Ops("price line ")) {
    std::istringstream in(op.substr(11));
    LineOp line{};
    in >> line.x1 >> line.y1 >> line.x2 >> line.y2 >> line.colour >> line.style >> line.width;
    if (line.colour == colour && line.width == width) lines.push_back(line);
  }
  return lines;
}

// Sixty bars; the simulation long from bar 31 with its stop at 98, reversed
// on bar 40 at that stop (the bar opened above it), short after with its
// stop at 103.
struct TradesFixture : ChartFixture {
  TradesFixture() {
    LoadBars(60);
    for (int bar = 31; bar <= 61; ++bar) {  // the simulation writes the bar after the last
      s.TradePosition[bar] = bar <= 40 ? 1.0f : -1.0f;
      s.StopLine[bar] = bar <= 40 ? 98.0f : 103.0f;
    }
    app->settings.BarSpacing = 8;
  }
};

TEST(TradeMarks, OffByDefaultDrawingNothing) {
  TradesFixture f;
  ASSERT_EQ(f.app->settings.ShowTrades, 0);
  f.Redraw();
  EXPECT_TRUE(PriceLines(f, kStopDotColour, 3).empty());
  EXPECT_TRUE(PriceLines(f, kShortMarkColour, 2).empty());
  EXPECT_EQ(f.s.LowestLow, 99);  // the scale is the bars' alone
}

TEST(TradeMarks, TheStopOfEveryShownBarAndAMarkAtTheReversal) {
  TradesFixture f;
  f.app->settings.ShowTrades = 1;
  f.Redraw();
  // The scale takes the stops in: 98 below the lows, 103 above the highs.
  EXPECT_EQ(f.s.LowestLow, 98);
  EXPECT_EQ(f.s.HighestHigh, 104);

  // A dot per bar from the simulation's first bar (FirstBar + 30) on, at its stop.
  const std::vector<LineOp> dots = PriceLines(f, kStopDotColour, 3);
  ASSERT_EQ(dots.size(), 30u);
  const ChartInputs chart = ChartInputsOf(*f.app);
  for (std::size_t k = 0; k < dots.size(); ++k) {
    const int bar = 60 - static_cast<int>(k);
    EXPECT_EQ(dots[k].x1, BarX(chart, bar) - 1);
    EXPECT_EQ(dots[k].y1, PriceY(f.s, bar <= 40 ? 98 : 103)) << bar;
  }

  // One reversal into a short: a chevron pointing down onto the exit price.
  const std::vector<LineOp> mark = PriceLines(f, kShortMarkColour, 2);
  ASSERT_EQ(mark.size(), 2u);
  const float x = static_cast<float>(BarX(chart, 40));
  const float y = PriceY(f.s, 98);
  EXPECT_EQ(mark[0].x2, x);
  EXPECT_EQ(mark[0].y2, y);
  EXPECT_LT(mark[0].y1, y);  // the arms above the point
  EXPECT_EQ(mark[1].x1, x);
  EXPECT_TRUE(PriceLines(f, kLongMarkColour, 2).empty());
}

TEST(TradeMarks, OnlyTheShownBars) {
  TradesFixture f;
  f.app->settings.ShowTrades = 1;
  f.s.ViewEndBar = 39;  // the reversal is right of the view
  f.Redraw();
  EXPECT_EQ(PriceLines(f, kStopDotColour, 3).size(), 9u);  // bars 31..39
  EXPECT_TRUE(PriceLines(f, kShortMarkColour, 2).empty());
}

}  // namespace
}  // namespace tide
