// The simulation's trades as text: the rows of the trade grid, the command
// line's table and comma-separated list, and the figures.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/analysis_store.h"
#include "engine/trade_list.h"

namespace tide {

// "Long" or "Short".
std::string SideText(TradeSide side);

// A row of the trade grid: Date (the entry date and the side), Entry, Exit,
// Profit and Cum Profit in the Price Monitor's price text; the trade still
// open has "open" after its exit price.
std::array<std::string, 5> TradeGridRow(const AnalysisStore& s, const Trade& trade);

// A figure with its label, as the grid and the command show them.
struct FigureLine {
  std::string label;
  std::string value;
  friend bool operator==(const FigureLine&, const FigureLine&) = default;
};
std::vector<FigureLine> FigureLines(const TradeFigures& figures);

// Why a security drawn has no trade: the simulation starts on its 31st bar.
std::string NoTradesText(const AnalysisStore& s);

// The command line's table: a heading line, then a line per trade with its
// entry date, side, entry, exit date ("open" for the trade still open), exit,
// profit and cumulative profit in right-aligned columns.
std::string TradeTable(const AnalysisStore& s, const std::vector<Trade>& trades);

// The figures, a line each, the values right-aligned.
std::string FiguresText(const TradeFigures& figures);

// The comma-separated list: the header "Entry Date,Side,Entry,Exit Date,Exit,
// Profit,Cum Profit", then a line per trade in the export's number text without
// its leading blank, the open trade's exit date empty; CR LF line ends.
std::string TradeCsv(const AnalysisStore& s, const std::vector<Trade>& trades);

}  // namespace tide
