// The hint over the empty chart area.
#include "shell/chart_hint.h"

#include "shell/setup_wizard.h"

namespace tide {

void ShowChartHint(const AppState& app, Ui& ui) {
  const bool drawn = app.store.LastBar >= 1;
  if (!drawn) ui.SetCaption(Control::ChartHint, HasQuickPath(app) ? kChartHintWithQuickPath : kChartHintWithoutQuickPath);
  ui.SetVisible(Control::ChartHint, !drawn);
}

void HintedChartLayer::RedrawCharts() {
  charts_.RedrawCharts();
  ShowChartHint(app_, ui_);
}

void HintedChartLayer::MoveBarsRight() {
  charts_.MoveBarsRight();
  ShowChartHint(app_, ui_);
}

void HintedChartLayer::MoveBarsLeft() {
  charts_.MoveBarsLeft();
  ShowChartHint(app_, ui_);
}

}  // namespace tide
