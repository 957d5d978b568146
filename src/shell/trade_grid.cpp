// The trade grid's contents and the view a row moves to.
#include "shell/trade_grid.h"

#include <algorithm>

namespace tide {

TradeGridContents TradeGridOf(const AnalysisStore& s, const std::vector<Trade>& trades) {
  TradeGridContents grid;
  for (const Trade& trade : trades) {
    if (trade.Open()) grid.openRow = static_cast<int>(grid.rows.size());
    grid.rows.push_back(TradeGridRow(s, trade));
  }
  if (!trades.empty()) grid.figures = FigureLines(FiguresOf(trades));
  return grid;
}

int ViewEndForTrade(const AnalysisStore& s, int visibleBars, const Trade& trade) {
  const int last = std::min<int>(s.LastBar, kMaxBar);
  const int exit = trade.Open() ? last : trade.exitBar;
  const int span = exit - trade.entryBar + 1;
  const int shown = std::max(visibleBars, 1);
  // Half the room the trade leaves on each side; a trade longer than the view
  // shows from its entry.
  const int end = span <= shown ? exit + (shown - span) / 2 : trade.entryBar + shown - 1;
  return std::clamp(end, std::min<int>(std::max<int>(s.FirstBar, 1), last), last);
}

}  // namespace tide
