// The window's chart layer: the charts, with what must stay in step with them.
#pragma once

#include "shell/trade_grid.h"
#include "shell/window_layout.h"
#include "state/app_state.h"

namespace tide {

// Wraps the panes' chart layer: after every redraw and move the hint over the
// chart area, and the trade grid while it is shown, match what the charts show.
class WindowChartLayer final : public ChartLayer {
 public:
  WindowChartLayer(const AppState& app, MainWindowView& window, TradeGridView& trades, ChartLayer& charts)
      : app_(app), window_(window), trades_(trades), charts_(charts) {}

  void RedrawCharts() override;
  void MoveBarsRight() override;
  void MoveBarsLeft() override;
  void PrintChart() override { charts_.PrintChart(); }

 private:
  void KeepInStep();

  const AppState& app_;
  MainWindowView& window_;
  TradeGridView& trades_;
  ChartLayer& charts_;
};

}  // namespace tide
