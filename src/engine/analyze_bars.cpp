// The engine driver: date parts, median price, the two low-pass filters, the
// adaptive analysis window and the per-bar calls of the stages.
#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/math_tables.h"
#include "engine/rounding.h"

namespace tide {
namespace {

// A 3-pole low-pass filter of period P: F(i) = k1 F(i-1) - k2 F(i-2) + k3 F(i-3) + k4 S.
struct LowPass {
  double k1, k2, k3, k4;
};

LowPass MakeLowPass(double period) {
  const double a = RuntimeExp(-3.14159 / period);
  const double b = (2 * a) * RuntimeCos(5.46008342 / period);
  const double c = a * a;
  return {b + c, c + b * c, c * c, (((1 - b) + c) * (1 - c)) / 8};
}

// A bar 1 load (FirstBar = 1) makes the first filter step read bar -1: such
// reads take slot 0 instead, which is never a bar.
int Back(int bar, int count) { return std::max(bar - count, 0); }

void SplitBarDates(AnalysisStore& s) {
  for (int bar = s.FirstBar; bar <= s.LastBar; ++bar) {
    const double d = s.BarDate[bar];
    const Integer year = SaturateToInteger(Int(d / 10000));
    const long long century = static_cast<long long>(year) * 100;
    const Integer month = SaturateToInteger(Int(d / 100 - century));
    s.BarYear[bar] = year;
    s.BarMonth[bar] = month;
    // 990105 leaves 4.99999... here: round, a truncation gives day 4.
    s.BarDay[bar] = SaturateToInteger(CInt((d / 100 - century - month) * 100));
  }
}

void ComputeMedianPrices(AnalysisStore& s) {
  for (int bar = s.FirstBar; bar <= s.LastBar; ++bar)
    s.MedianPrice[bar] = static_cast<Single>((static_cast<double>(s.BarHigh[bar]) + s.BarLow[bar]) / 2);
}

void WriteWarmUpBar(AnalysisStore& s, int bar) {
  s.DominantCycle[bar] = 15;
  for (int p = 6; p <= kMaxPeriod; ++p) s.Spectrum[bar][p] = 20;
  s.Phase[bar] = 180;
}

void AdaptWindowLength(AnalysisStore& s, int bar) {
  const double cycle = s.DominantCycle[bar - 1];
  const double window = s.WindowLength;
  const int length = cycle > 15 ? Int(cycle * 0.2475 + window * 0.67) : Int(window * 0.67 + 2.64);
  // The window holds at most 94 points; the cycle never lets it grow near that.
  s.WindowLength = static_cast<Integer>(std::clamp(length, 0, kWindowSlots - 1));
  s.ModelOrder = static_cast<Integer>(std::clamp(Int(s.WindowLength * 0.4), 0, kCoefSlots - 2));
}

Single FilterStep(const LowPass& f, const Single* median, const Single* out, int i) {
  const double m0 = median[i], m1 = median[Back(i, 1)], m2 = median[Back(i, 2)], m3 = median[Back(i, 3)];
  const Single sum = static_cast<Single>(((m1 * 3 + m0) + m2 * 3) + m3);
  const double f1 = out[Back(i, 1)], f2 = out[Back(i, 2)], f3 = out[Back(i, 3)];
  return static_cast<Single>((((f.k1 * f1) - (f.k2 * f2)) + (f.k3 * f3)) + f.k4 * sum);
}

void FillAnalysisWindow(AnalysisStore& s, int bar) {
  for (int k = 1; k <= s.WindowLength; ++k) {
    const int j = std::max(bar - s.WindowLength + k, 1);
    s.AnalysisWindow[k] = static_cast<Single>(static_cast<double>(s.Filter10[j]) - s.Filter20[j]);
  }
}

}  // namespace

void AnalyzeBars(AnalysisStore& s) {
  static const LowPass filter10 = MakeLowPass(10);
  static const LowPass filter20 = MakeLowPass(20);

  ClampBarBounds(s);
  SplitBarDates(s);
  ComputeMedianPrices(s);

  s.WindowLength = 15;
  for (s.CurrentBar = static_cast<Integer>(s.FirstBar + 1); s.CurrentBar <= s.LastBar; ++s.CurrentBar) {
    const int i = s.CurrentBar;
    if (i < s.DominantCycle[i - 1]) {
      WriteWarmUpBar(s, i);
      continue;
    }
    AdaptWindowLength(s, i);
    s.Filter10[i] = FilterStep(filter10, s.MedianPrice, s.Filter10, i);
    s.Filter20[i] = FilterStep(filter20, s.MedianPrice, s.Filter20, i);
    FillAnalysisWindow(s, i);
    FitArModel(s);
    ComputeSpectrum(s);
    ComputePhase(s);
    ComputeSineAndAverages(s);
    ClassifyMode(s);
  }
}

}  // namespace tide
