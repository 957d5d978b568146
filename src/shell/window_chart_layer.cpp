// The window's chart layer.
#include "shell/window_chart_layer.h"

#include "shell/chart_hint.h"

namespace tide {

// This runs after every chart change, so the hint and, only while it is shown, the trade grid are
// filled from the state the charts have just drawn.
void WindowChartLayer::KeepInStep() {
  ShowChartHint(app_, window_);
  if (app_.panels.TradeGridShown) FillTradeGrid(app_, trades_);
}

void WindowChartLayer::RedrawCharts() {
  charts_.RedrawCharts();
  KeepInStep();
}

void WindowChartLayer::MoveBarsRight() {
  charts_.MoveBarsRight();
  KeepInStep();
}

void WindowChartLayer::MoveBarsLeft() {
  charts_.MoveBarsLeft();
  KeepInStep();
}

}  // namespace tide
