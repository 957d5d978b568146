// The cycle power of the fitted model at every period and the dominant cycle taken from it.
#include <cmath>

#include "engine/engine.h"
#include "engine/math_tables.h"
#include "engine/rounding.h"

namespace tide {

void ComputeSpectrum(AnalysisStore& s) {
  const MathTables& t = Tables();
  const int i = s.CurrentBar;
  const int order = s.ModelOrder;
  Single* column = s.Spectrum[i];
  const Single* previous = s.Spectrum[i - 1];

  // Raw power of the model at each period, long periods attenuated. Each
  // period's sums add their terms in increasing k; the periods advance side by
  // side, which changes no result.
  double re[kMaxPeriod + 1] = {}, im[kMaxPeriod + 1] = {};
  for (int k = 1; k <= order; ++k) {
    const double a = s.ArCoef[k];
    for (int p = 5; p <= kMaxPeriod; ++p) {
      re[p] += a * t.specCos[k][p];
      im[p] += a * t.specSin[k][p];
    }
  }
  for (int p = 5; p <= kMaxPeriod; ++p)
    column[p] = static_cast<Single>(1 / (t.attenuation[p] * ((1 + re[p]) * (1 + re[p]) + im[p] * im[p])));
  // Smoothing across periods; each step reads the period below, already smoothed.
  for (int p = 6; p <= kMaxPeriod; ++p)
    column[p] = static_cast<Single>(0.75 * column[p] + 0.25 * column[p - 1]);
  // Decibels.
  double strongest = -100000;
  for (int p = 6; p <= kMaxPeriod; ++p) {
    column[p] = static_cast<Single>(10 * std::log(static_cast<double>(column[p])) / 2.303);
    if (column[p] > strongest) strongest = column[p];
  }
  // Distance below the strongest, clipped at 20, blended with the previous bar.
  for (int p = 6; p <= kMaxPeriod; ++p) {
    column[p] = static_cast<Single>(std::fabs(column[p] - strongest));
    if (column[p] > 20) column[p] = 20;
    column[p] = static_cast<Single>(0.67 * previous[p] + 0.33 * column[p]);
  }
  // The lowest value wins; on a tie the shorter period.
  double lowest = 100000;
  for (int p = 6; p <= kMaxPeriod; ++p) {
    if (column[p] < lowest) {
      lowest = column[p];
      s.DominantCycle[i] = SaturateToInteger(Int(0.5 * p + 0.5 * s.DominantCycle[i - 1]));
    }
  }
  if (s.DominantCycle[i - 1] < 6) s.DominantCycle[i - 1] = 6;
  if (s.DominantCycle[i] < 6) s.DominantCycle[i] = 6;
  // Limits on how fast the cycle may change from one bar to the next.
  const double before = s.DominantCycle[i - 1];
  if (s.DominantCycle[i] < 0.86 * before) s.DominantCycle[i] = SaturateToInteger(Int(0.86 * before));
  if (s.DominantCycle[i] > 1.17 * before) s.DominantCycle[i] = SaturateToInteger(Int(1.17 * before));
  for (int p = 0; p <= 5; ++p) column[p] = 20;
  if (s.DominantCycle[i] > i) s.DominantCycle[i] = static_cast<Integer>(i);
  for (int k = 1; k <= s.FirstBar; ++k) s.DominantCycle[k] = 15;
}

}  // namespace tide
