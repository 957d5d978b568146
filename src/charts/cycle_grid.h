// The cycle pane's grid, drawn by the redraw and again over the spectrum.
#pragma once

#include "charts/chart_inputs.h"
#include "state/surface.h"

namespace tide {

// With a dotted grey pen: the lines of periods 40, 30, 20 and 10 from the left
// edge to the ViewEndBar stroke, then a line at every month change whatever
// DateScaleOn says (none at spacing 1).
void DrawCycleGrid(const ChartInputs& chart, Surface& cyclePane);

}  // namespace tide
