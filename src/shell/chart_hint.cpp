// The hint over the empty chart area.
#include "shell/chart_hint.h"

#include "shell/setup_wizard.h"

namespace tide {

void ShowChartHint(const AppState& app, MainWindowView& window) {
  const bool drawn = app.store.LastBar >= 1;
  if (!drawn) window.SetChartHint(HasQuickPath(app) ? kChartHintWithQuickPath : kChartHintWithoutQuickPath);
  window.ShowChartHint(!drawn);
}

}  // namespace tide
