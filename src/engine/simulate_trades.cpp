// The stop-and-reverse trade simulation: always in the market, a trailing stop
// that tightens as the trade outlives the cycle, a reversal when a bar trades
// through it.
#include "engine/engine.h"
#include "engine/rounding.h"

namespace tide {
namespace {

// The simulation writes the bar after the current one; a load that reaches the
// store's last slot has no bar after it, and that write is dropped.
void SetNextBar(AnalysisStore& s, int i, Single position, Single stop) {
  if (i + 1 > kMaxBar) return;
  s.TradePosition[i + 1] = position;
  s.StopLine[i + 1] = stop;
}

// The extremes of the bars i, i-1, ..., i-reach, starting from the close of bar i.
void FindExtremes(AnalysisStore& s, int i, int reach) {
  s.LowestLow = s.BarClose[i];
  s.HighestHigh = s.BarClose[i];
  for (int n = 0; n <= reach && n <= i; ++n) {
    if (s.BarLow[i - n] < s.LowestLow) s.LowestLow = s.BarLow[i - n];
    if (s.BarHigh[i - n] > s.HighestHigh) s.HighestHigh = s.BarHigh[i - n];
  }
}

}  // namespace

void SimulateTrades(AnalysisStore& s) {
  ClampBarBounds(s);
  const int start = s.FirstBar + 30;
  // A load that ends within 30 bars of the store's end has no first trade bar.
  if (start > kMaxBar) {
    s.CurrentBar = static_cast<Integer>(start);
    return;
  }
  s.EntryPrice = s.BarOpen[start];
  s.TradePosition[start] = 1;
  s.StopLine[start] = static_cast<Single>(s.BarLow[start - 1] - 0.6 * (static_cast<double>(s.BarHigh[start - 1]) - s.BarLow[start - 1]));
  int barsInTrade = 0;

  for (s.CurrentBar = static_cast<Integer>(start); s.CurrentBar <= s.LastBar; ++s.CurrentBar) {
    const int i = s.CurrentBar;
    const double cycle = s.DominantCycle[i];
    s.RangeAverage[i] = 0.33 * (static_cast<double>(s.BarHigh[i]) - s.BarLow[i]) + 0.67 * s.RangeAverage[i - 1];
    FindExtremes(s, i, CInt(0.9 * cycle));
    const Single position = s.TradePosition[i];
    if (position == 1) {
      ++barsInTrade;
      const double t = 0.6 * (0.9 * cycle - barsInTrade) / (0.9 * cycle);
      s.LongStop[i] = s.LowestLow - t * s.RangeAverage[i];
      if (s.LongStop[i] < s.StopLine[i]) s.LongStop[i] = s.StopLine[i];  // a long stop never moves down
      SetNextBar(s, i, 1, static_cast<Single>((3 * s.LongStop[i] + 2 * s.LongStop[i - 1] + s.LongStop[i - 2]) / 6));
      if (s.BarLow[i] < s.StopLine[i]) {
        const double exitPrice = s.BarOpen[i] < s.StopLine[i] ? s.BarOpen[i] : s.StopLine[i];
        s.EntryPrice = static_cast<Single>(exitPrice);
        barsInTrade = 0;
        s.ShortStop[i] = s.HighestHigh + 0.6 * s.RangeAverage[i];
        s.ShortStop[i - 1] = s.ShortStop[i];
        SetNextBar(s, i, -1, static_cast<Single>(s.ShortStop[i]));
      }
    }
    if (position == -1) {
      ++barsInTrade;
      const double t = 0.6 * (0.9 * cycle - barsInTrade) / (0.9 * cycle);
      s.ShortStop[i] = s.HighestHigh + t * s.RangeAverage[i];
      if (s.ShortStop[i] > s.StopLine[i]) s.ShortStop[i] = s.StopLine[i];  // a short stop never moves up
      SetNextBar(s, i, -1, static_cast<Single>((3 * s.ShortStop[i] + 2 * s.ShortStop[i - 1] + s.ShortStop[i - 2]) / 6));
      if (s.BarHigh[i] > s.StopLine[i]) {
        const double exitPrice = s.BarOpen[i] > s.StopLine[i] ? s.BarOpen[i] : s.StopLine[i];
        s.EntryPrice = static_cast<Single>(exitPrice);
        barsInTrade = 0;
        s.LongStop[i] = s.LowestLow - 0.6 * s.RangeAverage[i];
        s.LongStop[i - 1] = s.LongStop[i];
        SetNextBar(s, i, 1, static_cast<Single>(s.LongStop[i]));
      }
    }
  }
}

}  // namespace tide
