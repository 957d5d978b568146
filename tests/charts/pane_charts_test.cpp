// The chart layer the shell calls: view commands, print, and commands that
// arrive while a redraw yields.
#include "charts/pane_charts.h"

#include <gtest/gtest.h>

#include "shell/toolbar_commands.h"
#include "charts/chart_fixture.h"

namespace tide {
namespace {

TEST(PaneCharts, MovesRedrawAlsoWhenALimitHolds) {
  ChartFixture f;
  f.LoadBars(200);
  PaneCharts charts(*f.app, f.ui, f.list.Panes());
  charts.RedrawCharts();
  charts.MoveBarsLeft();  // already at LastBar
  EXPECT_EQ(f.s.ViewEndBar, 200);
  charts.MoveBarsRight();
  EXPECT_EQ(f.s.ViewEndBar, 146);
  EXPECT_EQ(f.Ops("date clear").size(), 3u);

  int printed = 0;
  charts.PrintChart();  // no handler yet: nothing
  charts.SetPrintHandler([&] { ++printed; });
  charts.PrintChart();
  EXPECT_EQ(printed, 1);
}

TEST(PaneCharts, CommandFromARedrawsYieldRunsAfterTheRedraw) {
  ChartFixture f;
  f.LoadBars(200);
  PaneCharts charts(*f.app, f.ui, f.list.Panes());
  f.app->charts = &charts;
  charts.RedrawCharts();
  const std::vector<std::string> alone = f.list.ops;  // one redraw at spacing 8, undisturbed
  f.list.ops.clear();

  int spacingAfterYield = 0;
  f.ui.onYield = [&] {
    RunToolbarCommand(*f.app, f.ui, f.views, "Increase Spacing");
    spacingAfterYield = f.app->settings.BarSpacing;
  };
  RunToolbarCommand(*f.app, f.ui, f.views, "Wiper");
  EXPECT_EQ(spacingAfterYield, 8);  // queued, not run inside the yield
  ASSERT_GT(f.list.ops.size(), alone.size());
  EXPECT_EQ(std::vector<std::string>(f.list.ops.begin(), f.list.ops.begin() + static_cast<long>(alone.size())),
            alone);
  EXPECT_EQ(f.list.ops[alone.size()], "date clear");  // then the second redraw
  EXPECT_EQ(f.app->settings.BarSpacing, 16);
  EXPECT_FALSE(f.app->shell.Commands.Busy());
}

}  // namespace
}  // namespace tide
