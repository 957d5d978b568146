// The trades of the stop-and-reverse simulation, read back from the position
// and stop series it leaves, and the figures a trader judges a system by.
#pragma once

#include <optional>
#include <vector>

#include "engine/analysis_store.h"

namespace tide {

enum class TradeSide { Long = 1, Short = -1 };

struct Trade {
  TradeSide side = TradeSide::Long;
  int entryBar = 0;
  int exitBar = 0;  // 0 for the trade still open
  Single entry = 0;
  Single exit = 0;  // the last close for the trade still open
  Single profit = 0;
  Single cumulativeProfit = 0;
  bool Open() const { return exitBar == 0; }
};

// The trades from bar FirstBar + 30 to LastBar: the first a long entered at
// that bar's open; one closed on bar i and the opposite one entered at the
// same price whenever the position of bar i + 1 differs from that of bar i,
// at the bar's stop, or at its open when the bar opened beyond the stop, as
// the simulation reversed; the last one open, marked to the last close.
// Profits are side x (exit - entry) from the two Singles, the running sum in
// double, each stored as a Single. None when LastBar < FirstBar + 30.
std::vector<Trade> TradeList(const AnalysisStore& s);

struct TradeFigures {
  double netProfit = 0;  // of the closed trades
  int closedTrades = 0;
  int winners = 0;  // profit above 0
  int losers = 0;   // profit below 0
  double winnerPercent = 0;
  double averageWin = 0;
  double averageLoss = 0;  // negative
  double largestWin = 0;
  double largestLoss = 0;  // negative
  std::optional<double> profitFactor;  // gross win / gross loss; none without a loss
  double largestDrawdown = 0;          // of the closed trades' cumulative profit from a peak (0 at the start)
  std::optional<double> openProfit;    // of the trade still open
};

TradeFigures FiguresOf(const std::vector<Trade>& trades);

}  // namespace tide
