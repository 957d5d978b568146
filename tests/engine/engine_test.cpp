// The engine driver and its stages, on small stores built for each case.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/engine.h"
#include "engine/rounding.h"
#include "writers/sample_series.h"

namespace tide {
namespace {

std::unique_ptr<AnalysisStore> NewStore() { return std::make_unique<AnalysisStore>(); }

// Fills bars first..first+count-1 from the sample bars.
void LoadBars(AnalysisStore& s, const SampleBars& bars, int first) {
  // Bar k of the sample goes to store slot first + k. For example, 600 bars loaded from slot 5
  // fill slots 5 to 604.
  for (std::size_t k = 0; k < bars.size(); ++k) {
    const int bar = first + static_cast<int>(k);
    s.BarDate[bar] = static_cast<Single>(bars[k].date);
    s.BarOpen[bar] = static_cast<Single>(bars[k].open);
    s.BarHigh[bar] = static_cast<Single>(bars[k].high);
    s.BarLow[bar] = static_cast<Single>(bars[k].low);
    s.BarClose[bar] = static_cast<Single>(bars[k].close);
  }
  s.FirstBar = static_cast<Integer>(first);
  // The last data bar and the view end are both set to the last loaded bar, so the whole sample
  // counts as data in view.
  s.LastBar = s.LastDataBar = s.ViewEndBar = static_cast<Integer>(first + bars.size() - 1);
}

TEST(Rounding, IntFloorsAndCIntRoundsHalfToEven) {
  const struct {
    double x;
    int floor, nearest;
  } cases[] = {{2.5, 2, 2}, {3.5, 3, 4}, {-2.5, -3, -2}, {-0.5, -1, 0}, {4.9999999, 4, 5}, {13.5, 13, 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(Int(c.x), c.floor);
    EXPECT_EQ(CInt(c.x), c.nearest);
  }
  EXPECT_EQ(CInt(0.9 * 15), 14);  // the simulation's reach: 13.5 goes to 14
  EXPECT_EQ(CInt(0.9 * 25), 22);  // 22.5 goes to 22
}

TEST(AnalyzeBars, SplitsDates) {
  const struct {
    float date;
    int year, month, day;
  } cases[] = {{990105, 99, 1, 5}, {991231, 99, 12, 31}, {1141231, 114, 12, 31}, {1000101, 100, 1, 1}};
  auto s = NewStore();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    // With FirstBar and LastBar both 5, only bar 5 is analysed for each case, so the store can be
    // reused.
    s->FirstBar = s->LastBar = 5;
    s->BarDate[5] = c.date;
    AnalyzeBars(*s);
    EXPECT_EQ(s->BarYear[5], c.year);
    EXPECT_EQ(s->BarMonth[5], c.month);
    EXPECT_EQ(s->BarDay[5], c.day);
  }
}

TEST(AnalyzeBars, WindowIndexNeverDropsBelowBarOne) {
  auto s = NewStore();
  // Only bars 1 to 3 exist. The 12-point window ending at bar 3 would reach back to bar -8, so its
  // first ten points all repeat bar 1.
  LoadBars(*s, CycleBars(3, 20, 5), 1);
  s->FirstBar = 2;
  AnalyzeBars(*s);  // bar 3: window of Int(15 x 0.67 + 2.64) = 12 points
  ASSERT_EQ(s->WindowLength, 12);
  // The expected value is subtracted in double and then narrowed to Single, because EXPECT_EQ
  // compares exactly.
  const Single bar1 = static_cast<Single>(static_cast<double>(s->Filter10[1]) - s->Filter20[1]);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(s->AnalysisWindow[k], bar1) << k;
  EXPECT_EQ(s->AnalysisWindow[12], static_cast<Single>(static_cast<double>(s->Filter10[3]) - s->Filter20[3]));
}

TEST(AnalyzeBars, CleanTwentyBarCycleSettlesAtTwentyOrNineteen) {
  auto s = NewStore();
  LoadBars(*s, CycleBars(600, 20, 5), 5);
  AnalyzeBars(*s);
  // The check covers the last 201 bars, where the analysis has had 400 bars to settle.
  for (int bar = s->LastBar - 200; bar <= s->LastBar; ++bar) {
    EXPECT_GE(s->DominantCycle[bar], 19) << bar;
    EXPECT_LE(s->DominantCycle[bar], 20) << bar;
  }
  // When the loop ends, the current bar is left one past the last bar analysed.
  EXPECT_EQ(s->CurrentBar, s->LastBar + 1);
}

TEST(AnalyzeBars, LaterAnalysisStartsWithWarmUpBarsThatKeepEarlierValues) {
  auto s = NewStore();
  LoadBars(*s, CycleBars(200, 20, 5), 5);
  AnalyzeBars(*s);
  const Single sine = s->Sine[10], fast = s->FastMA[10], filter = s->Filter10[10];
  const ModeText mode = s->Mode[10];
  // A second security of the same first bar: DominantCycle(5) was reset to 15.
  LoadBars(*s, TrendCycleBars(200, 24, 0.1), 5);
  AnalyzeBars(*s);
  for (int bar = 6; bar <= 14; ++bar) {
    SCOPED_TRACE(bar);
    EXPECT_EQ(s->DominantCycle[bar], 15);
    EXPECT_EQ(s->Phase[bar], 180);
    for (int p = 6; p <= kMaxPeriod; ++p) EXPECT_EQ(s->Spectrum[bar][p], 20);
  }
  EXPECT_EQ(s->Sine[10], sine);
  EXPECT_EQ(s->FastMA[10], fast);
  EXPECT_EQ(s->Filter10[10], filter);
  EXPECT_EQ(s->Mode[10], mode);
  EXPECT_NE(s->Phase[15], 180);  // bar 15 is analysed again
}

TEST(AnalyzeBars, BarOneLoadReadsNothingOutsideTheStore) {
  auto s = NewStore();
  LoadBars(*s, CycleBars(100, 20, 5), 1);
  AnalyzeBars(*s);  // the filters of bar 2 would read bar -1
  // Reaching bar 100 with the floor of 6 shows that the run went through every bar of the store.
  EXPECT_GE(s->DominantCycle[100], 6);
}

TEST(FitArModel, AllZeroWindowTakesTheGuards) {
  auto s = NewStore();
  s->WindowLength = 12;
  s->ModelOrder = 4;
  // Starting from non-zero coefficients shows which ones the fit overwrites.
  for (int k = 1; k <= 4; ++k) s->ArCoef[k] = 9;
  s->ArCoef[5] = 7;  // above the order: untouched
  FitArModel(*s);
  // With an all-zero window, the fit sets the first coefficient to -0.5 and zeroes the rest up to
  // the order.
  EXPECT_EQ(s->ArCoef[1], -0.5f);
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(s->ArCoef[k], 0) << k;
  EXPECT_EQ(s->ArCoef[5], 7);

  s->ModelOrder = 0;
  s->ArCoef[1] = 3;
  FitArModel(*s);
  EXPECT_EQ(s->ArCoef[1], 3);  // order 0 touches no coefficient
}

// A spectrum stage whose previous column favours one period, with zero coefficients.
int DominantCycleAfterSpectrum(int bar, int previousCycle, int favouredPeriod) {
  auto s = NewStore();
  s->CurrentBar = static_cast<Integer>(bar);
  s->FirstBar = 5;
  s->ModelOrder = 0;
  // Only the previous bar's cycle and spectrum column are set. An order of 0 leaves no coefficient
  // to shape the new column.
  s->DominantCycle[bar - 1] = static_cast<Integer>(previousCycle);
  for (int p = 0; p <= kMaxPeriod; ++p) s->Spectrum[bar - 1][p] = 20;
  s->Spectrum[bar - 1][favouredPeriod] = 0;
  ComputeSpectrum(*s);
  for (int p = 0; p <= kMaxPeriod; ++p) {
    EXPECT_GE(s->Spectrum[bar][p], 0);
    EXPECT_LE(s->Spectrum[bar][p], 20);
  }
  // Periods 0 to 5 lie below the floor of 6 and stay at the maximum distance of 20.
  for (int p = 0; p <= 5; ++p) EXPECT_EQ(s->Spectrum[bar][p], 20);
  return s->DominantCycle[bar];
}

TEST(ComputeSpectrum, DominantCycleRateLimitsAndBarCap) {
  const struct {
    const char* name;
    // In the first two cases, the bounds in the names are 1.17 and 0.86 times the previous cycle:
    // 6 × 1.17 = 7.02 and 50 × 0.86 = 43.0. Int then truncates these to 7 and 43.
    int bar, previous, period, expected;
  } cases[] = {
      {"8 after 6 is cut to Int(7.02)", 100, 6, 10, 7},
      {"42 after 50 is raised to Int(43.0)", 100, 50, 34, 43},
      {"within the limits it stays", 100, 20, 22, 21},
      {"never above the bar's own index", 9, 12, 12, 9},
      {"a previous value below 6 is floored first", 100, 3, 6, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DominantCycleAfterSpectrum(c.bar, c.previous, c.period), c.expected);
  }
}

TEST(ComputeSpectrum, ZeroCoefficientsFavourShortPeriodsAndResetEarlyBars) {
  auto s = NewStore();
  s->CurrentBar = 60;
  s->FirstBar = 40;
  s->ModelOrder = 0;
  s->DominantCycle[59] = 20;
  ComputeSpectrum(*s);
  // The raw power falls with the period, so the dB distance rises with it.
  for (int p = 7; p <= kMaxPeriod; ++p) EXPECT_GE(s->Spectrum[60][p], s->Spectrum[60][p - 1]) << p;
  // Period 6 is at distance 0, so it has the highest power of the column.
  EXPECT_EQ(s->Spectrum[60][6], 0);
  for (int k = 1; k <= 40; ++k) EXPECT_EQ(s->DominantCycle[k], 15) << k;
}

TEST(ComputePhase, ZeroSumsWhileTheBarIsYoung) {
  const struct {
    int cycle;
    float phase;
  } cases[] = {{6, 195.0f}, {50, 102.6f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cycle);
    auto s = NewStore();
    // Each case places the bar at D + 5, the latest bar that still gives zero sums.
    const int bar = c.cycle + 5;  // not above D + 5
    s->CurrentBar = static_cast<Integer>(bar);
    s->DominantCycle[bar] = static_cast<Integer>(c.cycle);
    // Prices from bar 0 up to the bar itself are flat at 100.
    for (int k = 0; k <= bar; ++k) s->SmoothPrice[k] = s->MedianPrice[k] = 100;
    ComputePhase(*s);
    EXPECT_EQ(s->SineSum, 0);
    EXPECT_EQ(s->CosineSum, 0);
    EXPECT_NEAR(s->Phase[bar], c.phase, 1e-3);
  }
}

TEST(ComputePhase, PhaseStaysInsideTheCircle) {
  auto s = NewStore();
  LoadBars(*s, CycleBars(300, 17, 4), 5);
  AnalyzeBars(*s);
  for (int bar = 6; bar <= s->LastBar; ++bar) {
    EXPECT_GE(s->Phase[bar], 0) << bar;
    EXPECT_LE(s->Phase[bar], 360) << bar;
  }
}

TEST(ComputeSineAndAverages, AveragesSpanHalfAndWholeSmoothedCycle) {
  auto s = NewStore();
  const int bar = 30;
  s->CurrentBar = bar;
  // Prices count back from the bar: the bar holds 0, the bar before holds 1, and so on.
  for (int k = 0; k <= bar; ++k) s->MedianPrice[bar - k] = static_cast<Single>(k);
  s->DominantCycle[bar] = s->DominantCycle[bar - 1] = s->DominantCycle[bar - 2] = 20;
  ComputeSineAndAverages(*s);
  // With a cycle of 20, the fast average spans the last 10 prices, and (0 + … + 9) / 10 = 4.5.
  EXPECT_EQ(s->FastMA[bar], 4.5f);  // the last 10 bars: 0..9
  EXPECT_EQ(s->SlowMA[bar], 9.5f);  // the last 20 bars: 0..19

  s->DominantCycle[bar] = s->DominantCycle[bar - 1] = s->DominantCycle[bar - 2] = 2;
  ComputeSineAndAverages(*s);
  // With a cycle of 2, both averages span only the bar itself.
  EXPECT_EQ(s->FastMA[bar], s->MedianPrice[bar]);
  EXPECT_EQ(s->SlowMA[bar], s->MedianPrice[bar]);
}

struct ModeCase {
  const char* name;
  float phaseBefore, phase, deltaBefore;
  int strongPeriods;
  float delta;
  std::string_view mode;
};

TEST(ClassifyMode, PhaseAdvanceAndEnergyCount) {
  const ModeCase cases[] = {
      {"five strong periods: 12 / 6 = 2", 10, 100, 90, 5, 90, kCycleMode},
      {"seven: 12 / 8 = 1.5 is not below 1.5", 10, 100, 90, 7, 90, kCycleMode},
      {"eight: 12 / 9 is a trend", 10, 100, 90, 8, 90, kTrendMode},
      {"350 to 10 advances by 20", 350, 10, 0, 0, 10, kTrendMode},
      {"10 to 350 falls by 20", 10, 350, 0, 0, -10, kTrendMode},
      {"a fast advance is a cycle", 350, 10, 40, 0, 30, kCycleMode},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = NewStore();
    const int bar = 40;
    s->CurrentBar = bar;
    s->DominantCycle[bar] = 12;
    s->Phase[bar - 1] = c.phaseBefore;
    s->Phase[bar] = c.phase;
    s->DeltaPhase[bar - 1] = c.deltaBefore;
    // Periods 6 to 49 are set so that the first strongPeriods of them are at distance 0 and the
    // rest at 10. The case names divide the cycle of 12 by strongPeriods + 1.
    for (int p = 6; p <= 49; ++p) s->Spectrum[bar][p] = p - 6 < c.strongPeriods ? 0 : 10;
    ClassifyMode(*s);
    // Every expected delta is the mean of this bar's phase advance and the previous delta. For
    // example, a wrapped advance of 20 from 350 to 10 with a previous delta of 40 gives (20 + 40)
    // / 2 = 30.
    EXPECT_EQ(s->DeltaPhase[bar], c.delta);
    EXPECT_EQ(ModeView(s->Mode[bar]), c.mode);
  }
}

// Flat bars around 100 with a cycle of 10, analysed by the simulation only.
std::unique_ptr<AnalysisStore> FlatMarket(int lastBar) {
  auto s = NewStore();
  // At least 60 bars are filled, plus one past the last bar, so a reversal can be written to the
  // bar after it. The fill never goes past kMaxBar.
  for (int bar = 1; bar <= std::min(std::max(lastBar + 1, 60), kMaxBar); ++bar) {
    s->BarOpen[bar] = 100;
    s->BarHigh[bar] = 101;
    s->BarLow[bar] = 99;
    s->BarClose[bar] = 100;
    s->DominantCycle[bar] = 10;
  }
  s->FirstBar = 1;
  s->LastBar = static_cast<Integer>(lastBar);
  return s;
}

TEST(SimulateTrades, FirstTradeIsALongAtTheOpenOfTheThirtiethBar) {
  // With a last bar of 20, the simulation only opens its first trade and runs no bar.
  auto s = FlatMarket(20);  // too short to simulate: only the start
  s->BarOpen[31] = 100.5f;
  SimulateTrades(*s);
  EXPECT_EQ(s->EntryPrice, 100.5f);
  EXPECT_EQ(s->TradePosition[31], 1);
  // The first stop lies below the low of 99 by 0.6 times the bar range of 2.
  EXPECT_EQ(s->StopLine[31], static_cast<Single>(99 - 0.6 * 2));
  EXPECT_EQ(s->TradePosition[32], 0);  // no bar simulated
}

TEST(SimulateTrades, ReversesAtTheStopOrAtAnOpenBeyondIt) {
  const int bar = 40;
  auto probe = FlatMarket(bar - 1);
  // A probe run one bar shorter finds the position and stop that bar 40 inherits, so each case can
  // place its open and low relative to that stop.
  SimulateTrades(*probe);
  ASSERT_EQ(probe->TradePosition[bar], 1);
  const Single stop = probe->StopLine[bar];

  const struct {
    const char* name;
    float open, low;
    bool reverses;
    float entry;
  } cases[] = {
      {"a low equal to the stop does not reverse", 100, stop, false, 0},
      {"a low through the stop reverses at the stop", 100, stop - 1, true, stop},
      {"an open below the stop reverses at the open", stop - 0.5f, stop - 1, true, stop - 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = FlatMarket(bar);
    s->BarOpen[bar] = c.open;
    s->BarLow[bar] = c.low;
    SimulateTrades(*s);
    EXPECT_EQ(s->TradePosition[bar], 1);  // the reversal takes effect on the next bar
    EXPECT_EQ(s->TradePosition[bar + 1], c.reverses ? -1 : 1);
    if (!c.reverses) continue;
    EXPECT_EQ(s->EntryPrice, c.entry);
    // After a reversal to short, the new stop lies above the highest high by 0.6 times the range
    // average.
    EXPECT_EQ(s->StopLine[bar + 1], static_cast<Single>(s->HighestHigh + 0.6 * s->RangeAverage[bar]));
    EXPECT_EQ(s->ShortStop[bar - 1], s->ShortStop[bar]);
  }
}

TEST(SimulateTrades, LastStoreBarHasNoBarAfterIt) {
  auto s = FlatMarket(kMaxBar - 1);
  // FlatMarket(kMaxBar - 1) fills bars up to kMaxBar, so the last bar of the store has valid
  // prices.
  s->LastBar = kMaxBar;
  SimulateTrades(*s);  // would write slot 5001
  EXPECT_EQ(s->CurrentBar, kMaxBar + 1);
  auto late = FlatMarket(10);
  late->FirstBar = 4990;  // the first trade bar lies past the store
  late->LastBar = kMaxBar;
  // This run has no expectation. It passes if SimulateTrades returns with the first trade bar past
  // the store.
  SimulateTrades(*late);
}

}  // namespace
}  // namespace tide
