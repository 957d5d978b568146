// The price axis: its steps and its drawing.
#include "charts/price_axis.h"

#include <string>

#include "charts/chart_view.h"
#include "engine/number_text.h"

namespace tide {
namespace {

constexpr int kTickX = 960;
constexpr float kLabelRise = 24;  // a price label sits this far above its tick
constexpr int kMostTicks = 100;
constexpr int kMostLabels = 20;

// The value after step in 1, 2, 5, 10, 20, 50, 100, ...
long long NextAxisStep(long long step) {
  long long decade = 1;
  while (decade * 10 <= step) decade *= 10;
  const long long lead = step / decade;
  if (lead == 1) return 2 * decade;
  if (lead == 2) return 5 * decade;
  return 10 * decade;
}

// Raises step until range holds at most most steps.
long long StepForAtMost(long long step, int range, int most) {
  while (range > most * step) step = NextAxisStep(step);
  return step;
}

}  // namespace

AxisSteps PriceAxisSteps(int range, Single highestHigh) {
  const bool large = highestHigh > 999;
  long long tick = large ? 10 : 1;
  long long label = range <= 10 ? 1 : range <= 20 ? 2 : range <= 50 ? 5 : 10;
  if (large) label *= 10;
  return {StepForAtMost(tick, range, kMostTicks), StepForAtMost(label, range, kMostLabels)};
}

void DrawPriceAxis(const AnalysisStore& s, int range, Surface& pricePane) {
  pricePane.Line(kAxisX, 0, kAxisX, kPaneExtent);
  const AxisSteps steps = PriceAxisSteps(range, s.HighestHigh);
  for (long long k = steps.tick; k <= range - 1; k += steps.tick) {
    const float y = static_cast<float>(k * 1000.0 / range);
    pricePane.Line(kTickX, y, kAxisX, y);
  }
  for (long long k = steps.label; k <= range - steps.label; k += steps.label) {
    const float y = static_cast<float>(k * 1000.0 / range - kLabelRise);
    const Single price = s.HighestHigh - static_cast<Single>(k);
    pricePane.Text(kAxisX, y, " " + StandardText(price));
  }
}

}  // namespace tide
