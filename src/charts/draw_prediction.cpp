// The cycle prediction on the price pane.
#include "charts/draw_prediction.h"

#include <algorithm>
#include <cmath>

#include "charts/chart_view.h"

namespace tide {
namespace {

constexpr double kPi = 3.14159;     // not M_PI: the projection must match
constexpr double kTwoPi = 6.28318;
constexpr double kStartingMinimum = 1000000;
constexpr int kDriftBars = 4;        // the trend drift: a four-bar change ...
constexpr double kDriftDivisor = 5;  // ... divided by five
constexpr int kOffsets = kPredictionSlots + 1;

}  // namespace

void DrawPrediction(const ChartInputs& chart, Ui& ui, Surface& pricePane) {
  AnalysisStore& s = chart.store;
  const int bar = chart.view.PredictionBar;
  // A bar without a cycle (not analysed), or whose look-back would reach
  // below FirstBar, where the slots hold no bar of this security (a right
  // click far left gives such a bar, even one below 1), has no projection.
  const int first = std::max(int{s.FirstBar}, 0);
  if (s.LastBar == 0 || bar - kDriftBars < first || bar > kMaxBar) return;
  const int cycle = s.DominantCycle[bar];
  if (cycle == 0 || bar - cycle < first) return;
  const double phase = s.Phase[bar] * kPi / 180;

  double highest = 0;
  double lowest = kStartingMinimum;
  for (int k = 0; k <= cycle; ++k) {
    const double difference = static_cast<double>(s.Filter10[bar - k]) - s.Filter20[bar - k];
    highest = std::max(highest, difference);
    lowest = std::min(lowest, difference);
  }
  double swing = (highest - lowest) / 2;
  double drift = 0;
  if (ModeView(s.Mode[bar]) == kTrendMode) {
    swing = swing / 4;
    drift = (static_cast<double>(s.MedianPrice[bar]) - s.MedianPrice[bar - kDriftBars]) / kDriftDivisor;
  }
  // Offset[0] equals this shift, so the line starts at the bar's median price.
  const double pivot = s.MedianPrice[bar] - swing * std::sin(phase);
  Single* offset = s.AnalysisWindow;
  for (int j = 0; j < kOffsets; ++j)
    offset[j] = static_cast<Single>(drift * j + swing * std::sin(j * kTwoPi / cycle + phase));

  pricePane.SetPen(chart.settings.PredictionColor, PenStyle::Solid, chart.settings.PredictionWidth);
  const int spacing = chart.settings.BarSpacing;
  for (int j = 0; j < kPredictionSlots; ++j) {
    const int x = kAxisX - (s.ViewEndBar - bar + kPredictionSlots - j) * spacing;
    pricePane.Line(x - spacing, PriceY(s, pivot + offset[j]), x, PriceY(s, pivot + offset[j + 1]));
  }
  pricePane.Show();
  ui.SetCursor(Cursor::Arrow);
}

}  // namespace tide
