// The simulation's trades read back from its series, and their figures.
#include "engine/trade_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/engine.h"
#include "writers/sample_series.h"

namespace tide {
namespace {

// A store whose bars FirstBar..LastBar hold the given positions (+1, -1) from
// bar FirstBar + 30 on, with open 100 + bar, stop 99 + bar, close 100.5 + bar.
std::unique_ptr<AnalysisStore> Positions(int firstBar, const std::vector<int>& positions) {
  auto s = std::make_unique<AnalysisStore>();
  s->FirstBar = static_cast<Integer>(firstBar);
  const int start = firstBar + 30;
  s->LastBar = static_cast<Integer>(start + positions.size() - 2);
  for (int i = 1; i <= kMaxBar; ++i) {
    s->BarDate[i] = static_cast<Single>(960000 + i);
    s->BarOpen[i] = static_cast<Single>(100 + i);
    s->BarLow[i] = static_cast<Single>(99 + i);
    s->BarClose[i] = static_cast<Single>(100.5 + i);
    s->StopLine[i] = static_cast<Single>(99 + i);
  }
  for (std::size_t k = 0; k < positions.size(); ++k) s->TradePosition[start + k] = static_cast<Single>(positions[k]);
  return s;
}

TEST(TradeList, ReversesAtTheStopOrAtAnOpenBeyondIt) {
  // Long on bars 31..32, short from the reversal on bar 32 to bar 34, long after.
  auto s = Positions(1, {1, 1, -1, -1, 1, 1});
  s->BarOpen[34] = 140;  // a short's bar that opened above its stop of 133: out at the open
  const std::vector<Trade> trades = TradeList(*s);
  ASSERT_EQ(trades.size(), 3u);

  EXPECT_EQ(trades[0].side, TradeSide::Long);
  EXPECT_EQ(trades[0].entryBar, 31);
  EXPECT_EQ(trades[0].entry, 131.0f);  // the open of bar FirstBar + 30
  EXPECT_EQ(trades[0].exitBar, 32);
  EXPECT_EQ(trades[0].exit, 131.0f);  // the stop of bar 32: its open of 132 was above it
  EXPECT_EQ(trades[0].profit, 0.0f);

  EXPECT_EQ(trades[1].side, TradeSide::Short);
  EXPECT_EQ(trades[1].entryBar, 32);
  EXPECT_EQ(trades[1].entry, 131.0f);
  EXPECT_EQ(trades[1].exitBar, 34);
  EXPECT_EQ(trades[1].exit, 140.0f);
  EXPECT_EQ(trades[1].profit, -9.0f);
  EXPECT_EQ(trades[1].cumulativeProfit, -9.0f);

  // The last trade is open, marked to the last close.
  EXPECT_TRUE(trades[2].Open());
  EXPECT_EQ(trades[2].side, TradeSide::Long);
  EXPECT_EQ(trades[2].entry, 140.0f);
  EXPECT_EQ(trades[2].exit, 135.5f);
  EXPECT_EQ(trades[2].profit, -4.5f);
  EXPECT_EQ(trades[2].cumulativeProfit, -13.5f);
}

// A long opened below its stop goes out at the open.
TEST(TradeList, ALongOpenedBelowItsStopGoesOutAtTheOpen) {
  auto s = Positions(5, {1, 1, -1, -1});
  s->BarOpen[36] = 120;
  const std::vector<Trade> trades = TradeList(*s);
  ASSERT_EQ(trades.size(), 2u);
  EXPECT_EQ(trades[0].exit, 120.0f);
  EXPECT_EQ(trades[0].profit, static_cast<Single>(120.0 - 135));
}

TEST(TradeList, NoTradeBeforeTheThirtiethBar) {
  auto s = Positions(1, {1, 1});
  ASSERT_EQ(s->LastBar, 31);
  ASSERT_EQ(TradeList(*s).size(), 1u);
  EXPECT_TRUE(TradeList(*s)[0].Open());
  s->LastBar = 30;  // FirstBar + 29
  EXPECT_TRUE(TradeList(*s).empty());
  s->LastBar = 31;
  ASSERT_EQ(TradeList(*s).size(), 1u);
  EXPECT_TRUE(TradeList(*s)[0].Open());
}

// The list follows the simulation: a low equal to the stop does not reverse,
// and the list has one trade; of two files in a row, only the second's bars.
TEST(TradeList, FollowsTheSimulationOverEachLoad) {
  auto s = std::make_unique<AnalysisStore>();
  const SampleBars first = CycleBars(300, 20, 5);
  const SampleBars second = TrendCycleBars(200, 24, 0.1);
  for (const SampleBars* bars : {&first, &second}) {
    for (std::size_t k = 0; k < bars->size(); ++k) {
      const int i = 5 + static_cast<int>(k);
      s->BarDate[i] = static_cast<Single>((*bars)[k].date);
      s->BarOpen[i] = static_cast<Single>((*bars)[k].open);
      s->BarHigh[i] = static_cast<Single>((*bars)[k].high);
      s->BarLow[i] = static_cast<Single>((*bars)[k].low);
      s->BarClose[i] = static_cast<Single>((*bars)[k].close);
    }
    s->FirstBar = 5;
    s->LastBar = s->LastDataBar = s->ViewEndBar = static_cast<Integer>(4 + bars->size());
    AnalyzeBars(*s);
    SimulateTrades(*s);
  }
  const std::vector<Trade> trades = TradeList(*s);
  ASSERT_GE(trades.size(), 2u);
  EXPECT_EQ(trades.front().entryBar, 35);
  EXPECT_EQ(trades.back().exit, s->BarClose[204]);
  double sum = 0;
  for (std::size_t k = 0; k < trades.size(); ++k) {
    const Trade& t = trades[k];
    // Every reversal is one the simulation made, at the price it made it.
    if (!t.Open()) {
      EXPECT_NE(s->TradePosition[t.exitBar + 1], s->TradePosition[t.exitBar]);
      EXPECT_EQ(trades[k + 1].entry, t.exit);
      const bool beyond = t.side == TradeSide::Long ? s->BarLow[t.exitBar] < s->StopLine[t.exitBar]
                                                    : s->BarHigh[t.exitBar] > s->StopLine[t.exitBar];
      EXPECT_TRUE(beyond);
    }
    sum += static_cast<int>(t.side) * (static_cast<double>(t.exit) - t.entry);
    EXPECT_EQ(t.cumulativeProfit, static_cast<Single>(sum));
  }

  // A low that touches the stop exactly is no reversal.
  auto touch = Positions(1, {1, 1, 1});
  touch->BarLow[32] = touch->StopLine[32];
  EXPECT_EQ(TradeList(*touch).size(), 1u);
}

TEST(TradeFigures, OfAHandComputedList) {
  std::vector<Trade> trades(5);
  const double profits[] = {10, -4, 6, -2, 3};  // the last one open
  double sum = 0;
  for (std::size_t k = 0; k < trades.size(); ++k) {
    trades[k].exitBar = k + 1 < trades.size() ? static_cast<int>(k) + 40 : 0;
    trades[k].profit = static_cast<Single>(profits[k]);
    trades[k].cumulativeProfit = static_cast<Single>(sum += profits[k]);
  }
  const TradeFigures f = FiguresOf(trades);
  EXPECT_EQ(f.netProfit, 10);
  EXPECT_EQ(f.closedTrades, 4);
  EXPECT_EQ(f.winners, 2);
  EXPECT_EQ(f.losers, 2);
  EXPECT_EQ(f.winnerPercent, 50);
  EXPECT_EQ(f.averageWin, 8);
  EXPECT_EQ(f.averageLoss, -3);
  EXPECT_EQ(f.largestWin, 10);
  EXPECT_EQ(f.largestLoss, -4);
  ASSERT_TRUE(f.profitFactor.has_value());
  EXPECT_EQ(*f.profitFactor, 16.0 / 6);
  EXPECT_EQ(f.largestDrawdown, 4);  // from 10 down to 6
  ASSERT_TRUE(f.openProfit.has_value());
  EXPECT_EQ(*f.openProfit, 3);

  // Without a loss there is no profit factor; without trades, nothing at all.
  EXPECT_FALSE(FiguresOf({trades[0], trades[4]}).profitFactor.has_value());
  const TradeFigures none = FiguresOf({});
  EXPECT_EQ(none.closedTrades, 0);
  EXPECT_FALSE(none.openProfit.has_value());
}

}  // namespace
}  // namespace tide
