// The trade grid's contents and the view a row moves to.
#include "shell/trade_grid.h"

#include <algorithm>

#include "charts/chart_view.h"
#include "engine/trade_list.h"
#include "shell/views.h"

namespace tide {

// Rows follow the trade order. openRow ends as the index of the last open trade in the list,
// because each later open trade overwrites it. An empty list gives no rows, no figures and openRow
// -1.
TradeGridContents TradeGridOf(const AnalysisStore& s, const std::vector<Trade>& trades) {
  TradeGridContents grid;
  for (const Trade& trade : trades) {
    if (trade.Open()) grid.openRow = static_cast<int>(grid.rows.size());
    grid.rows.push_back(TradeGridRow(s, trade));
  }
  if (!trades.empty()) grid.figures = FigureLines(FiguresOf(trades));
  return grid;
}

std::string TradeGridHeading(const AppState& app) {
  // LastBar below 1 means no bars are loaded, which is treated the same as having no security
  // shown.
  if (!app.shell.Shown || app.store.LastBar < 1) return "No security is drawn: open one with Files.";
  return "Trades of " + app.shell.Shown->SecurityName +
         ": the stop-and-reverse simulation on past data, before costs";
}

void FillTradeGrid(const AppState& app, TradeGridView& grid) {
  const bool drawn = app.shell.Shown && app.store.LastBar >= 1;
  // Trades are only computed when a security is drawn, so the empty vector also covers the
  // "nothing drawn" case.
  const std::vector<Trade> trades = drawn ? TradeList(app.store) : std::vector<Trade>{};
  // An empty grid says why it is empty.
  const std::string heading = TradeGridHeading(app) + (drawn && trades.empty() ? "\n" + NoTradesText(app.store) : "");
  // SetTrades ignores identical contents, so the frequent refills from the chart layer do not
  // reset the scroll position.
  grid.SetTrades(heading, TradeGridOf(app.store, trades));
}

void CloseTradeGrid(AppState& app, TradeGridView& grid) {
  grid.Show(false);
  // The flag is cleared so that the next "Trades" press fills and shows the grid again instead of
  // closing it.
  app.panels.TradeGridShown = false;
}

void ToggleTradeGrid(AppState& app, Views& views) {
  if (app.panels.TradeGridShown) {
    CloseTradeGrid(app, views.trades);
    return;
  }
  FillTradeGrid(app, views.trades);
  ShowMiddlePanel(app.panels, views, MiddlePanel::TradeGrid);
}

void ClickTradeRow(AppState& app, TradeGridView& grid, int row) {
  AnalysisStore& s = app.store;
  // The list is recomputed from the store, so row refers to an index in the current simulation.
  // This matches the grid because the chart layer refills the grid after every chart change while
  // it is shown.
  const std::vector<Trade> trades = TradeList(s);
  if (row < 0 || row >= static_cast<int>(trades.size())) return;
  // Bar spacing is floored at 1 before BarsInFullView sees it.
  s.ViewEndBar = static_cast<Integer>(ViewEndForTrade(s, BarsInFullView(std::max<int>(app.settings.BarSpacing, 1)), trades[static_cast<std::size_t>(row)]));
  CloseTradeGrid(app, grid);
  if (app.charts != nullptr) app.charts->RedrawCharts();
}

int ViewEndForTrade(const AnalysisStore& s, int visibleBars, const Trade& trade) {
  // The view end is never taken past kMaxBar, even when LastBar is larger.
  const int last = std::min<int>(s.LastBar, kMaxBar);
  // An open trade has no exit yet, so it is treated as running to the last bar.
  const int exit = trade.Open() ? last : trade.exitBar;
  const int span = exit - trade.entryBar + 1;
  const int shown = std::max(visibleBars, 1);
  // Half the room the trade leaves on each side; a trade longer than the view
  // shows from its entry.
  const int end = span <= shown ? exit + (shown - span) / 2 : trade.entryBar + shown - 1;
  // The lower bound is min(max(FirstBar, 1), last), so it can never exceed the upper bound, as
  // std::clamp requires.
  return std::clamp(end, std::min<int>(std::max<int>(s.FirstBar, 1), last), last);
}

}  // namespace tide
