// The cycle pane's grid lines and month lines.
#include "charts/cycle_grid.h"

#include "charts/chart_view.h"

namespace tide {

void DrawCycleGrid(const ChartInputs& chart, Surface& cyclePane) {
  cyclePane.SetPen(8, PenStyle::Dotted, 1);
  const float right = static_cast<float>(BarX(chart, chart.store.ViewEndBar));
  for (float y : {200.0f, 400.0f, 600.0f, 800.0f}) cyclePane.Line(0, y, right, y);
  ForEachMonthLine(chart, [&](int, int x) { cyclePane.Line(x, 0, x, kPaneExtent); });
}

}  // namespace tide
