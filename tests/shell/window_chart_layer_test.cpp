// The window's chart layer: the hint and the trade grid in step with the charts.
#include "shell/window_chart_layer.h"

#include <gtest/gtest.h>

#include "shell/shell_test_support.h"

namespace tide {
namespace {

TEST(WindowChartLayer, EveryRedrawPutsTheHintInStep) {
  ShellFixture f;
  WindowChartLayer layer(*f.app, f.window, f.trades, f.charts);
  layer.RedrawCharts();
  EXPECT_TRUE(f.window.chartHint.Visible());
  f.app->store.LastBar = 200;  // a load, then the run's redraw
  layer.RedrawCharts();
  layer.MoveBarsRight();
  layer.MoveBarsLeft();
  layer.PrintChart();
  EXPECT_FALSE(f.window.chartHint.Visible());
  EXPECT_EQ(f.charts.calls, (std::vector<std::string>{"redraw", "redraw", "right", "left", "print"}));
  EXPECT_EQ(f.trades.fills, 0);  // a grid not shown is not filled
}

// A security read while the grid is shown (Next File, say) puts its trades in
// the grid: never the trades of the one before under the new chart.
TEST(WindowChartLayer, TheGridShownFollowsTheSecurityDrawn) {
  ShellFixture f;
  WindowChartLayer layer(*f.app, f.window, f.trades, f.charts);
  f.app->panels.TradeGridShown = true;
  f.app->store.FirstBar = 1;
  f.app->store.LastBar = 40;
  SecurityLocation next;
  next.SecurityName = "NEXT.TXT";
  f.app->shell.Shown = next;
  layer.RedrawCharts();
  EXPECT_EQ(f.trades.fills, 1);
  EXPECT_EQ(f.trades.heading, "Trades of NEXT.TXT: the stop-and-reverse simulation on past data, before costs");
  EXPECT_EQ(f.trades.contents.rows.size(), 1u);  // the trade entered on bar 31, still open
}

}  // namespace
}  // namespace tide
