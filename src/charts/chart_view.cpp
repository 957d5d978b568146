// Bar positions, value scales, the visible bars, the price scale and the
// commands that move the view.
#include "charts/chart_view.h"

#include <algorithm>
#include <limits>
#include <cmath>
#include <initializer_list>

#include "engine/rounding.h"

namespace tide {

int BarX(const ChartInputs& chart, int bar) {
  return kAxisX - (chart.store.ViewEndBar + kPredictionSlots + 1 - bar) * chart.settings.BarSpacing;
}

float PriceY(const AnalysisStore& s, double price) {
  const double highest = s.HighestHigh;
  const double lowest = s.LowestLow;
  return static_cast<float>(kPaneExtent - (price - lowest) * kPaneExtent / (highest - lowest));
}

float SineY(double value, double sineScale) {
  if (sineScale == 0) return kPaneExtent / 2;
  return static_cast<float>(kPaneExtent / 2 - value * (kPaneExtent / 2) / sineScale);
}

float PhaseY(double degrees) { return static_cast<float>(kPaneExtent - degrees * kPaneExtent / 360); }

float CycleY(double bars) { return static_cast<float>(kPaneExtent - (bars / 50) * kPaneExtent); }

void ComputeVisibleBars(const ChartInputs& chart) {
  const int end = chart.store.ViewEndBar;
  int visible = end;
  for (int bar = end; bar >= 1; --bar) {
    if (BarX(chart, bar) <= 0) {
      visible = end - bar + 1;
      break;
    }
  }
  chart.view.VisibleBars = static_cast<std::int16_t>(visible);
}

int BarsInFullView(int spacing) {
  int bars = 1;
  while (kAxisX - (kPredictionSlots + bars) * spacing > 0) ++bars;
  return bars;
}

int LowestShownBar(const ChartInputs& chart) { return std::max(chart.store.ViewEndBar - chart.view.VisibleBars, 1); }

PriceScale ComputePriceScale(const ChartInputs& chart) {
  AnalysisStore& s = chart.store;
  Single highest = 0;
  // The lowest price found, from above any price: a start at 10000 would
  // keep every security above that squeezed into the top of its pane. With
  // no bar to scan the scale stays 10000 to 1, as it always has.
  Single lowest = std::numeric_limits<Single>::max();
  PriceScale scale;
  const int lowestBar = std::max(s.ViewEndBar - chart.view.VisibleBars, s.FirstBar + 5);
  if (lowestBar > s.ViewEndBar) lowest = 10000;
  for (int bar = s.ViewEndBar; bar >= lowestBar; --bar) {
    for (Single v : {s.BarHigh[bar], s.FastMA[bar], s.SlowMA[bar]})
      if (v > highest) highest = v;
    for (Single v : {s.BarLow[bar], s.FastMA[bar], s.SlowMA[bar]})
      if (v < lowest) lowest = v;
    // The stop, when shown, is kept in view: a trader wants to see it.
    if (chart.settings.ShowTrades == 1 && bar >= s.FirstBar + 30) {
      highest = std::max(highest, s.StopLine[bar]);
      lowest = std::min(lowest, s.StopLine[bar]);
    }
    for (Single v : {s.LeadSine[bar], s.Sine[bar]})
      if (std::fabs(v) > scale.sineScale) scale.sineScale = std::fabs(v);
  }
  s.HighestHigh = static_cast<Single>(Int(static_cast<double>(highest) + 1));
  s.LowestLow = static_cast<Single>(Int(lowest));
  // Prices too large for one unit to show in a Single leave no span: the
  // bars are mapped over the least span there is.
  if (s.HighestHigh == s.LowestLow) s.HighestHigh = std::nextafter(s.LowestLow, std::numeric_limits<Single>::infinity());
  // The bars keep the span HighestHigh - LowestLow as it is; only the axis
  // needs at least two units.
  const int range = SaturateToInt(static_cast<double>(s.HighestHigh) - s.LowestLow);
  scale.axisRange = std::max(range, 2);
  return scale;
}

bool MonthChanges(const AnalysisStore& s, int bar) { return s.BarMonth[bar] != s.BarMonth[bar - 1]; }

void ShiftBarsRight(const ChartInputs& chart) {
  const int visible = chart.view.VisibleBars;
  int end = chart.store.ViewEndBar - Int(visible / 2.0);
  if (end < visible) end = visible;
  chart.store.ViewEndBar = static_cast<Integer>(end);
}

void ShiftBarsLeft(const ChartInputs& chart) {
  int end = Int(chart.view.VisibleBars / 2.0) + chart.store.ViewEndBar;
  if (end > chart.store.LastBar) end = chart.store.LastBar;
  chart.store.ViewEndBar = static_cast<Integer>(end);
}

}  // namespace tide
