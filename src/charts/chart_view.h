// The view of the chart panes: where a bar stands, where a value lies on each
// pane's scale, which bars are shown, the price scale of the view and the
// commands that move the view.
#pragma once

#include <algorithm>

#include "charts/chart_inputs.h"

namespace tide {

constexpr int kAxisX = 950;            // the price axis; the prediction zone ends left of it
constexpr int kPredictionSlots = 10;   // slots right of ViewEndBar
constexpr int kPaneExtent = 1000;      // every pane is 1000 by 1000 units

// The x of bar's stroke, in integer pane units: ViewEndBar stands eleven
// spacings left of the axis, leaving ten slots for the prediction.
int BarX(const ChartInputs& chart, int bar);

// The y of a value on each pane's scale, in pane units. PriceY uses the
// store's HighestHigh and LowestLow. A SineScale of 0 (no sinewave in view)
// puts every sinewave value on the zero line.
float PriceY(const AnalysisStore& s, double price);
float SineY(double value, double sineScale);
float PhaseY(double degrees);
float CycleY(double bars);

// Sets VisibleBars: how many bars from ViewEndBar leftwards have a stroke
// right of x = 0, plus the first one at or left of it.
void ComputeVisibleBars(const ChartInputs& chart);

// The bars a view holds at a spacing when the store has bars enough: those
// with a stroke right of x = 0, plus the first one at or left of it.
int BarsInFullView(int spacing);

// The lowest bar the view reaches: ViewEndBar - VisibleBars, at least 1.
int LowestShownBar(const ChartInputs& chart);

// A slot below FirstBar belongs to no bar of the security: it holds another
// security's bar (after Fast Load or a shorter file), a header line or
// nothing, so the charts draw nothing from it. A line may join bar - 1 to bar
// only when both are the security's.
inline bool JoinsBarBefore(const AnalysisStore& s, int bar) { return bar - 1 >= s.FirstBar; }

// What the price scale gives beside HighestHigh and LowestLow.
struct PriceScale {
  int axisRange = 2;       // R, at least 2: the axis ticks and labels only
  double sineScale = 0;    // the largest |LeadSine| or |Sine| in view
};

// Scans the shown bars from FirstBar + 5 on and writes HighestHigh (one above
// the highest high or average, floored) and LowestLow (the lowest low or
// average, floored) into the store; with ShowTrades, the simulation's stops
// from FirstBar + 30 on count as well. A view without such bars leaves
// HighestHigh 1 and LowestLow 10000.
PriceScale ComputePriceScale(const ChartInputs& chart);

// A month change at bar: its month differs from the bar before (bar 0 for bar 1).
bool MonthChanges(const AnalysisStore& s, int bar);

// Calls draw(bar, x) for each shown bar from FirstBar on, from ViewEndBar
// down to LowestShownBar.
template <class Draw>
void ForEachShownBar(const ChartInputs& chart, Draw draw) {
  const int lowest = std::max(LowestShownBar(chart), int{chart.store.FirstBar});
  for (int bar = chart.store.ViewEndBar; bar >= lowest; --bar) draw(bar, BarX(chart, bar));
}

// Calls draw(bar, x) for each shown bar that JoinsBarBefore, from ViewEndBar
// down: the bars where a line from bar - 1 ends.
template <class Draw>
void ForEachShownSegment(const ChartInputs& chart, Draw draw) {
  const int lowest = std::max(LowestShownBar(chart), chart.store.FirstBar + 1);
  for (int bar = chart.store.ViewEndBar; bar >= lowest; --bar) draw(bar, BarX(chart, bar));
}

// Calls draw(bar, x) at each month change of the view, left to right; none at
// a spacing of 1, where the lines would cover the chart. A change needs the
// bar before to be the security's: the first bar starts no month.
template <class Draw>
void ForEachMonthLine(const ChartInputs& chart, Draw draw) {
  if (chart.settings.BarSpacing <= 1) return;
  const AnalysisStore& s = chart.store;
  const int first = std::max(s.ViewEndBar - chart.view.VisibleBars + 1, s.FirstBar + 1);
  for (int bar = first; bar <= s.ViewEndBar; ++bar)
    if (MonthChanges(s, bar)) draw(bar, BarX(chart, bar));
}

// "Move Bars Right": ViewEndBar moves half the visible bars back, not below
// VisibleBars. "Move Bars Left": half the visible bars on, not past LastBar.
void ShiftBarsRight(const ChartInputs& chart);
void ShiftBarsLeft(const ChartInputs& chart);

}  // namespace tide
