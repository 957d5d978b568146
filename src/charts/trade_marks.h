// The simulation's trades on the price pane: its stop as dots, its reversals
// as marks.
#pragma once

#include "charts/chart_inputs.h"
#include "state/surface.h"

namespace tide {

constexpr int kStopDotColour = 5;    // purple
constexpr int kLongMarkColour = 2;   // green
constexpr int kShortMarkColour = 4;  // dark red

// The stop in force on every shown bar from the simulation's first bar on,
// a dot each; at every shown reversal a mark at its price, pointing up for a
// new long and down for a new short. Only the price pane's pen changes.
void DrawTradeMarks(const ChartInputs& chart, Surface& pricePane);

}  // namespace tide
