// The trade grid's rows and figures, and the view a clicked row moves to.
#include "shell/trade_grid.h"

#include <gtest/gtest.h>

#include <memory>

#include "shell/shell_test_support.h"
#include "shell/toolbar_commands.h"

namespace tide {
namespace {

TEST(TradeGrid, ARowPerTradeTheOpenOneMarked) {
  auto s = std::make_unique<AnalysisStore>();
  s->BarDate[40] = 960105;
  s->BarDate[52] = 960123;
  std::vector<Trade> trades = {
      {TradeSide::Long, 40, 52, 99.5f, 101.25f, 1.75f, 1.75f},
      {TradeSide::Short, 52, 0, 101.25f, 102, -0.75f, 1},
  };
  const TradeGridContents grid = TradeGridOf(*s, trades);
  ASSERT_EQ(grid.rows.size(), 2u);
  EXPECT_EQ(grid.rows[0], (std::array<std::string, 5>{"960105  Long", "99.50", "101.25", "1.75", "1.75"}));
  EXPECT_EQ(grid.rows[1], (std::array<std::string, 5>{"960123  Short", "101.25", "102.00  open", "-.75", "1.00"}));
  EXPECT_EQ(grid.openRow, 1);
  ASSERT_EQ(grid.figures.size(), 11u);
  EXPECT_EQ(grid.figures[0].label, "Net profit of the closed trades");
  EXPECT_EQ(grid.figures[0].value, "1.75");
  EXPECT_EQ(grid.figures[10].value, "-.75");

  const TradeGridContents none = TradeGridOf(*s, {});
  EXPECT_TRUE(none.rows.empty());
  EXPECT_EQ(none.openRow, -1);
  EXPECT_TRUE(none.figures.empty());
}

TEST(TradeGrid, ARowMovesTheViewOntoItsTrade) {
  auto s = std::make_unique<AnalysisStore>();
  s->FirstBar = 1;
  s->LastBar = 1000;
  const struct {
    int entry, exit, visible, end;
  } cases[] = {
      {400, 420, 101, 460},    // centred: 40 bars of room each side
      {400, 700, 101, 500},    // longer than the view: from its entry on
      {980, 995, 101, 1000},   // near the end: not past LastBar
      {31, 35, 101, 83},       // near the start
      {990, 0, 101, 1000},     // the open trade reaches the last bar
      {31, 35, 0, 31},         // no view measured yet: its entry
  };
  for (const auto& c : cases) {
    const Trade trade{TradeSide::Long, c.entry, c.exit};
    EXPECT_EQ(ViewEndForTrade(*s, c.visible, trade), c.end) << c.entry << ".." << c.exit;
  }
}

// A store with a long before bar 41 and a short after: one closed trade, one open.
void LoadTwoTrades(ShellFixture& f) {
  AnalysisStore& s = f.app->store;
  s.FirstBar = 1;
  s.LastBar = s.LastDataBar = s.ViewEndBar = 300;
  for (int bar = 1; bar <= 301; ++bar) {
    s.BarDate[bar] = static_cast<Single>(960000 + bar);
    s.BarOpen[bar] = 100;
    s.BarClose[bar] = 101;
    s.StopLine[bar] = 99;
    s.TradePosition[bar] = bar <= 40 ? 1.0f : -1.0f;
  }
  SecurityLocation shown;
  shown.SecurityName = "TWO.TXT";
  f.app->shell.Shown = shown;
}

TEST(TradeGrid, TradesShowsTheGridOfTheSecurityShownAndHidesIt) {
  ShellFixture f;
  LoadTwoTrades(f);
  RunToolbarCommand(*f.app, f.ui, f.views, "Trades");
  EXPECT_TRUE(f.trades.Visible());
  EXPECT_EQ(f.trades.heading, "Trades of TWO.TXT: the stop-and-reverse simulation on past data, before costs");
  ASSERT_EQ(f.trades.contents.rows.size(), 2u);
  EXPECT_EQ(f.trades.contents.openRow, 1);
  EXPECT_FALSE(f.customize.Visible());

  RunToolbarCommand(*f.app, f.ui, f.views, "Trades");
  EXPECT_FALSE(f.trades.Visible());
  EXPECT_FALSE(f.app->panels.TradeGridShown);

  // Files takes the middle: the grid goes, and the next Trades shows it again.
  RunToolbarCommand(*f.app, f.ui, f.views, "Trades");
  RunToolbarCommand(*f.app, f.ui, f.views, "Customize");
  EXPECT_FALSE(f.trades.Visible());
  RunToolbarCommand(*f.app, f.ui, f.views, "Trades");
  EXPECT_TRUE(f.trades.Visible());

  // Too few bars for the simulation: the empty grid says why.
  f.app->store.LastBar = 20;
  FillTradeGrid(*f.app, f.trades);
  EXPECT_TRUE(f.trades.contents.rows.empty());
  EXPECT_EQ(f.trades.heading, "Trades of TWO.TXT: the stop-and-reverse simulation on past data, before costs\n"
                              "None: the simulation starts on the 31st bar analysed, and 20 were analysed.");
}

TEST(TradeGrid, ARowClickedShowsItsTrade) {
  ShellFixture f;
  LoadTwoTrades(f);
  RunToolbarCommand(*f.app, f.ui, f.views, "Trades");
  ClickTradeRow(*f.app, f.trades, 0);  // bars 31..40 at spacing 8: 109 bars in view
  EXPECT_EQ(f.app->store.ViewEndBar, 40 + (109 - 10) / 2);
  EXPECT_FALSE(f.trades.Visible());
  EXPECT_EQ(f.charts.calls, std::vector<std::string>{"redraw"});

  for (int row : {-1, 2}) {
    ClickTradeRow(*f.app, f.trades, row);
    EXPECT_EQ(f.charts.calls.size(), 1u) << row;
  }
}

}  // namespace
}  // namespace tide
