// The trade grid: the simulation's trades of the security shown, a row
// each, with the figures above them; a row clicked moves the charts to it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "advice/trade_text.h"
#include "engine/trade_list.h"
#include "state/app_state.h"

namespace tide {

// What the grid shows: its rows (Date, Entry, Exit, Profit, Cum Profit), the
// open trade's row (-1: none) and the figures.
struct TradeGridContents {
  std::vector<std::array<std::string, 5>> rows;
  int openRow = -1;
  std::vector<FigureLine> figures;
  friend bool operator==(const TradeGridContents&, const TradeGridContents&) = default;
};

TradeGridContents TradeGridOf(const AnalysisStore& s, const std::vector<Trade>& trades);

// The grid of the simulated trades, one of the panels of the middle.
class TradeGridView {
 public:
  virtual ~TradeGridView() = default;
  virtual void Show(bool shown) = 0;
  // Whose trades they are, the rows and the figures. The same contents again
  // leave the grid as it is (its scroll position too).
  virtual void SetTrades(std::string_view heading, const TradeGridContents& contents) = 0;
};

// The grid's heading: the security shown, and what its trades are.
std::string TradeGridHeading(const AppState& app);

// Fills the grid with the trades of the security the charts show.
void FillTradeGrid(const AppState& app, TradeGridView& grid);

struct Views;

// "Trades": the grid of the security shown in place of the other panels of
// the middle; when it is already shown, the grid hidden.
void ToggleTradeGrid(AppState& app, Views& views);

// A click on a grid row: the view moves onto that trade's bars, the grid
// hides and the charts are redrawn. A row that is no trade does nothing.
void ClickTradeRow(AppState& app, TradeGridView& grid, int row);

// The grid's "Close" (and T or Escape on it): the grid hidden.
void CloseTradeGrid(AppState& app, TradeGridView& grid);

// The ViewEndBar that shows a trade's bars among visibleBars: the trade in
// the middle when it fits, from its entry on when it is longer; never past
// LastBar nor below the first bar the view can end on.
int ViewEndForTrade(const AnalysisStore& s, int visibleBars, const Trade& trade);

}  // namespace tide
