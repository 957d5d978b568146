// The spectrum heat map of the cycle pane.
#include "charts/heat_map.h"

#include <algorithm>

#include "charts/chart_view.h"
#include "charts/cycle_grid.h"
#include "engine/rounding.h"

namespace tide {
namespace {

constexpr int kCellPenWidth = 8;

// CInt rounds to the nearest integer and the clamp bounds it, so v = 25 gives (2 - 2.5) * 255 =
// -127.5, which becomes 0.
int Component(double value) { return std::clamp(CInt(value), 0, 255); }

}  // namespace

// Example: v = 5 gives (1 - 0.5) * 255 = 127.5, which rounds to 128, so the colour is {255, 128,
// 0}.
Rgb SpectrumColour(Single v) {
  const double tenths = static_cast<double>(v) / 10;
  if (v <= 10) return {255, Component((1 - tenths) * 255), 0};
  return {Component((2 - tenths) * 255), 0, 0};
}

void DrawSpectrum(const ChartInputs& chart, Surface& cyclePane) {
  const AnalysisStore& s = chart.store;
  const int spacing = chart.settings.BarSpacing;
  ForEachShownBar(chart, [&](int bar, int x) {
    // Each period takes 20 units, as in CycleY. Period 2 spans y 940 to 980, and period 50 spans
    // -20 to 20, partly above the pane.
    for (int period = 2; period <= kMaxPeriod; period += 2) {
      // Each cell spans periods period - 1 to period + 1 on the cycle scale.
      cyclePane.FilledBox(x - spacing, kPaneExtent - 20 * (period + 1), x, kPaneExtent - 20 * (period - 1),
                          SpectrumColour(s.Spectrum[bar][period]), kCellPenWidth);
    }
  });
  // Set only after the cells, since FilledBox carries its own colour.
  cyclePane.SetPen(10, PenStyle::Solid, 2);
  ForEachShownSegment(chart, [&](int bar, int x) {
    cyclePane.Line(x - spacing, CycleY(s.DominantCycle[bar - 1]), x, CycleY(s.DominantCycle[bar]));
  });
  // Drawn last because the cells cover the grid; DrawCycleGrid sets its own dotted pen.
  DrawCycleGrid(chart, cyclePane);
  cyclePane.Show();
}

}  // namespace tide
