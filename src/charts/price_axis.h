// The price axis at the right edge of the price pane: its line, its ticks and
// its labels.
#pragma once

#include "engine/analysis_store.h"
#include "state/surface.h"

namespace tide {

// Price units between two ticks and between two labels.
struct AxisSteps {
  long long tick = 1;
  long long label = 1;
};

// The steps for an axis of range units whose top is highestHigh: a tick per
// unit (ten above 999); a label per 1, 2, 5 or 10 units as the range passes
// 10, 20 and 50 (times ten above 999). Each step then rises along 1, 2, 5,
// 10, 20, 50, ... while the range would hold more than 100 ticks or 20
// labels, so that the axis stays readable at any price.
AxisSteps PriceAxisSteps(int range, Single highestHigh);

// With the pen in force: the axis line at x = 950, a tick at every tick step
// k inside the range, at y = k * 1000 / range, and at every label step inside
// it, just above its tick, the label HighestHigh - k.
void DrawPriceAxis(const AnalysisStore& s, int range, Surface& pricePane);

}  // namespace tide
