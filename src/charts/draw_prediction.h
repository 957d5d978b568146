// DrawPrediction: the measured cycle projected ten bars ahead of
// PredictionBar, as a polyline on the price pane.
#pragma once

#include "charts/chart_inputs.h"
#include "state/ui.h"
#include "state/surface.h"

namespace tide {

// A sinusoid of the bar's dominant cycle and phase about the bar's median
// price, half as high as the swing of Filter10 - Filter20 over the last cycle;
// in trend mode a quarter of that swing plus the drift of the last four bars.
// Stores the eleven offsets in AnalysisWindow[0..10], draws ten segments from
// the bar's stroke, shows the pane and sets the arrow pointer. Does nothing at
// all when LastBar is 0, the bar has no cycle, or the bar lies closer to
// FirstBar (or bar 0) than its cycle or four bars: its look-back would read
// slots that hold no bar of the security, or leave the store.
void DrawPrediction(const ChartInputs& chart, Ui& ui, Surface& pricePane);

}  // namespace tide
