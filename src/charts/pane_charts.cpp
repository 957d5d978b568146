// The chart layer over five panes.
#include "charts/pane_charts.h"

#include "charts/chart_view.h"
#include "charts/redraw_charts.h"

namespace tide {

// The shell calls these from its commands, one at a time: a command that
// arrives during one of the redraw's yields waits in app.shell.Commands.
void PaneCharts::RedrawCharts() { tide::RedrawCharts(ChartInputsOf(app_), ui_, panes_); }

void PaneCharts::MoveBarsRight() {
  ShiftBarsRight(ChartInputsOf(app_));
  RedrawCharts();
}

void PaneCharts::MoveBarsLeft() {
  ShiftBarsLeft(ChartInputsOf(app_));
  RedrawCharts();
}

void PaneCharts::PrintChart() {
  if (print_) print_();
}

}  // namespace tide
