// The trade grid's rows and figures, and the view a clicked row moves to.
#include "shell/trade_grid.h"

#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
}  // namespace tide
