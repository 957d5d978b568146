// Reading the simulation's trades back from its position and stop series.
#include "engine/trade_list.h"

#include <algorithm>

namespace tide {
namespace {

// The price a reversal on bar i took: the stop, or the open when the bar
// opened beyond it (below a long's stop, above a short's).
Single ExitPrice(const AnalysisStore& s, int i, TradeSide side) {
  const Single stop = s.StopLine[i];
  const Single open = s.BarOpen[i];
  const bool openedBeyond = side == TradeSide::Long ? open < stop : open > stop;
  return openedBeyond ? open : stop;
}

void Close(Trade& trade, int exitBar, Single exit, double& cumulative) {
  trade.exitBar = exitBar;
  trade.exit = exit;
  const double profit = static_cast<int>(trade.side) * (static_cast<double>(exit) - trade.entry);
  trade.profit = static_cast<Single>(profit);
  cumulative += profit;
  trade.cumulativeProfit = static_cast<Single>(cumulative);
}

}  // namespace

std::vector<Trade> TradeList(const AnalysisStore& s) {
  std::vector<Trade> trades;
  const int first = s.FirstBar + 30;
  const int last = std::min<int>(s.LastBar, kMaxBar);
  if (s.FirstBar < 1 || last < first) return trades;
  double cumulative = 0;
  Trade current{TradeSide::Long, first, 0, s.BarOpen[first]};
  // The store has no slot after bar 5000: no reversal is read on it.
  for (int i = first; i <= last && i < kMaxBar; ++i) {
    if (s.TradePosition[i + 1] == s.TradePosition[i]) continue;
    const Single price = ExitPrice(s, i, current.side);
    Close(current, i, price, cumulative);
    trades.push_back(current);
    const TradeSide next = current.side == TradeSide::Long ? TradeSide::Short : TradeSide::Long;
    current = Trade{next, i, 0, price};
  }
  Close(current, 0, s.BarClose[last], cumulative);
  trades.push_back(current);
  return trades;
}

TradeFigures FiguresOf(const std::vector<Trade>& trades) {
  TradeFigures figures;
  double grossWin = 0, grossLoss = 0, peak = 0;
  for (const Trade& trade : trades) {
    const double profit = trade.profit;
    if (trade.Open()) {
      figures.openProfit = profit;
      continue;
    }
    ++figures.closedTrades;
    figures.netProfit += profit;
    if (profit > 0) {
      ++figures.winners;
      grossWin += profit;
      figures.largestWin = std::max(figures.largestWin, profit);
    } else if (profit < 0) {
      ++figures.losers;
      grossLoss -= profit;
      figures.largestLoss = std::min(figures.largestLoss, profit);
    }
    peak = std::max(peak, figures.netProfit);
    figures.largestDrawdown = std::max(figures.largestDrawdown, peak - figures.netProfit);
  }
  if (figures.closedTrades > 0) figures.winnerPercent = 100.0 * figures.winners / figures.closedTrades;
  if (figures.winners > 0) figures.averageWin = grossWin / figures.winners;
  if (figures.losers > 0) {
    figures.averageLoss = -grossLoss / figures.losers;
    figures.profitFactor = grossWin / grossLoss;
  }
  return figures;
}

}  // namespace tide
