// DrawSpectrum: the cycle spectrum of the shown bars as a heat map in the
// cycle pane, with the dominant cycle and the grid on top.
#pragma once

#include "charts/chart_inputs.h"
#include "state/surface.h"

namespace tide {

// The colour of a spectrum value v, in decibels below the strongest period:
// yellow at 0 through orange to red at 10, then darker to black at 20. The
// components are computed in double and rounded half to even, within 0..255.
Rgb SpectrumColour(Single v);

// One cell per even period 2..50 and shown bar from FirstBar on, one spacing
// wide left of the bar's stroke and two periods high; then the dominant cycle
// line and the cycle grid again, since the cells cover them; then shows the
// pane.
void DrawSpectrum(const ChartInputs& chart, Surface& cyclePane);

}  // namespace tide
