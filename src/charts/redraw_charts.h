// RedrawCharts: the whole chart stack drawn from the analysis store.
#pragma once

#include "charts/chart_panes.h"
#include "charts/chart_inputs.h"
#include "state/ui.h"

namespace tide {

// Draws the date scale, grids, labels, price axis, price bars or close line by
// mode, phase, averages, sinewaves, dominant cycle, the simulation's stop and
// reversals when ShowTrades is 1, the prediction from
// ViewEndBar and, when SpectrumOn is 1, the spectrum, into the five panes in
// pane units. Writes VisibleBars, PredictionBar, HighestHigh, LowestLow (and
// AnalysisWindow[0..10], through the prediction); its bar counters are its
// own, so CurrentBar keeps its value. Yields to the event loop through ui at
// its fixed points and sets the pointer shapes. Runs inside a shell command,
// so that a command arriving during a yield waits for the redraw's end.
void RedrawCharts(const ChartInputs& chart, Ui& ui, const ChartPanes& panes);

}  // namespace tide
