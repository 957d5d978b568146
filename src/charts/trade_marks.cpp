// The simulation's stop and reversals on the price pane.
#include "charts/trade_marks.h"

#include <algorithm>

#include "charts/chart_view.h"
#include "engine/trade_list.h"

namespace tide {
namespace {

constexpr float kMarkHalfWidth = 5;  // pane units: about a pixel each across
constexpr float kMarkHeight = 40;    // and a third of a pixel each down

// A chevron with its point at the price: below it for a new long, pointing
// up; above it for a new short, pointing down.
void ReversalMark(Surface& pane, float x, float y, TradeSide newSide) {
  const float tail = newSide == TradeSide::Long ? y + kMarkHeight : y - kMarkHeight;
  pane.Line(x - kMarkHalfWidth, tail, x, y);
  pane.Line(x, y, x + kMarkHalfWidth, tail);
}

}  // namespace

void DrawTradeMarks(const ChartInputs& chart, Surface& pricePane) {
  const AnalysisStore& s = chart.store;
  const int firstTradeBar = s.FirstBar + 30;
  pricePane.SetPen(kStopDotColour, PenStyle::Solid, 3);
  ForEachShownBar(chart, [&](int bar, int x) {
    if (bar < firstTradeBar) return;
    const float y = PriceY(s, s.StopLine[bar]);
    pricePane.Line(static_cast<float>(x - 1), y, static_cast<float>(x + 1), y);
  });

  const int lowest = std::max(LowestShownBar(chart), int{s.FirstBar});
  for (const Trade& trade : TradeList(s)) {
    if (trade.Open() || trade.exitBar < lowest || trade.exitBar > s.ViewEndBar) continue;
    const TradeSide newSide = trade.side == TradeSide::Long ? TradeSide::Short : TradeSide::Long;
    pricePane.SetPen(newSide == TradeSide::Long ? kLongMarkColour : kShortMarkColour, PenStyle::Solid, 2);
    ReversalMark(pricePane, static_cast<float>(BarX(chart, trade.exitBar)), PriceY(s, trade.exit), newSide);
  }
}

}  // namespace tide
