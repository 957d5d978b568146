// The last three stages of a bar: the phase of the dominant cycle, the sinewave
// with the two moving averages, and the cycle/trend mode.
#include <cmath>

#include "engine/engine.h"
#include "engine/math_tables.h"
#include "engine/rounding.h"

namespace tide {
namespace {

int Sign(double x) { return (x > 0) - (x < 0); }

// Sin and Cos of n x 6.28318 / cycle, from the table where it has them.
double PhaseSin(int n, int cycle) {
  return cycle <= kMaxTabledCycle ? Tables().phaseSin[cycle][n] : RuntimeSin(PhaseAngle(n, cycle));
}
double PhaseCos(int n, int cycle) {
  return cycle <= kMaxTabledCycle ? Tables().phaseCos[cycle][n] : RuntimeCos(PhaseAngle(n, cycle));
}

// A Single sum of median prices of bars i, i-1, ..., i-count+1, then the mean.
Single MeanOfMedians(const AnalysisStore& s, int i, int count) {
  Single sum = 0;
  for (int k = 0; k < count; ++k) sum = sum + s.MedianPrice[i - k];
  return sum / static_cast<Single>(count);
}

}  // namespace

void ComputePhase(AnalysisStore& s) {
  const int i = s.CurrentBar;
  const int cycle = s.DominantCycle[i];
  s.SmoothPrice[i] = static_cast<Single>(0.25 * s.MedianPrice[i] + 0.75 * s.SmoothPrice[i - 1]);
  s.SineSum = 0;
  s.CosineSum = 0;
  double v = 0;
  // While the bar is too young for a whole cycle the sums stay 0.
  for (int n = 0; n <= cycle - 1; ++n) {
    if (i > cycle + 5) v = s.SmoothPrice[i - n];
    s.SineSum = static_cast<Single>(s.SineSum + PhaseSin(n, cycle) * v);
    s.CosineSum = static_cast<Single>(s.CosineSum + PhaseCos(n, cycle) * v);
  }
  Single& phase = s.Phase[i];
  if (0.001f < std::fabs(s.CosineSum)) {
    phase = static_cast<Single>(-std::atan(static_cast<double>(s.SineSum) / s.CosineSum));
  } else {
    phase = static_cast<Single>((3.14159 / 2) * Sign(s.CosineSum));
  }
  if (s.CosineSum < 0) phase = static_cast<Single>(phase + 3.14159);
  phase = static_cast<Single>(3.14159 / 2 - phase);
  phase = static_cast<Single>(10.995565 / cycle + phase);
  phase = static_cast<Single>(phase * 180.0 / 3.14159);
  if (phase < 0) phase = static_cast<Single>(phase + 360.0);
  if (phase > 360) phase = static_cast<Single>(phase - 360.0);
}

void ComputeSineAndAverages(AnalysisStore& s) {
  const int i = s.CurrentBar;
  s.FastMA[i] = s.MedianPrice[i];
  s.SlowMA[i] = s.MedianPrice[i];
  const int weighted = 5 * s.DominantCycle[i] - 2 * s.DominantCycle[i - 1] + s.DominantCycle[i - 2];
  const int smoothedCycle = Int(static_cast<Single>(weighted) / 4.0f);
  if (i > smoothedCycle && smoothedCycle > 2) {
    s.FastMA[i] = MeanOfMedians(s, i, smoothedCycle / 2);
    s.SlowMA[i] = MeanOfMedians(s, i, smoothedCycle);
  }
  s.LeadSine[i] = static_cast<Single>(std::sin((s.Phase[i] + 45.0) * 3.14159 / 180));
  s.Sine[i] = static_cast<Single>(std::sin(s.Phase[i] * 3.14159 / 180));
}

void ClassifyMode(AnalysisStore& s) {
  const int i = s.CurrentBar;
  SetMode(s.Mode[i], kCycleMode);
  const Single now = s.Phase[i], before = s.Phase[i - 1];
  Single advance = static_cast<Single>(static_cast<double>(now) - before);
  if (now < 90 && before > 270) advance = static_cast<Single>(advance + 360.0);  // wrapped forward
  if (now > 270 && before < 90) advance = static_cast<Single>(advance - 360.0);  // wrapped backward
  s.DeltaPhase[i] = static_cast<Single>(0.5 * advance + 0.5 * s.DeltaPhase[i - 1]);
  const int cycle = s.DominantCycle[i];
  // The phase advances by less than two thirds of what a cycle of that length gives.
  if (s.DeltaPhase[i] < static_cast<Single>(360 / (1.5 * cycle))) SetMode(s.Mode[i], kTrendMode);
  int energyCount = 1;
  for (int p = 6; p <= 49; ++p)
    if (s.Spectrum[i][p] < 7) ++energyCount;
  // The energy is spread over too many periods for the measured cycle.
  if (static_cast<double>(cycle) / energyCount < 1.5) SetMode(s.Mode[i], kTrendMode);
}

}  // namespace tide
