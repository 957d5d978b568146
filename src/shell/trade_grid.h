// The trade grid: the simulation's trades of the security shown, a row
// each, with the figures above them; a row clicked moves the charts to it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "advice/trade_text.h"
#include "engine/trade_list.h"

namespace tide {

// What the grid shows: its rows (Date, Entry, Exit, Profit, Cum Profit), the
// open trade's row (-1: none) and the figures.
struct TradeGridContents {
  std::vector<std::array<std::string, 5>> rows;
  int openRow = -1;
  std::vector<FigureLine> figures;
};

TradeGridContents TradeGridOf(const AnalysisStore& s, const std::vector<Trade>& trades);

// The ViewEndBar that shows a trade's bars among visibleBars: the trade in
// the middle when it fits, from its entry on when it is longer; never past
// LastBar nor below the first bar the view can end on.
int ViewEndForTrade(const AnalysisStore& s, int visibleBars, const Trade& trade);

}  // namespace tide
