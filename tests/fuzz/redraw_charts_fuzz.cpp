// The charts' full redraw from a store the engine analysed (bars and bounds
// as in the engine target), at any spacing 1..32, any view end and any
// display settings: no crash, no division by zero, nothing read outside the
// store, nothing drawn from a slot below FirstBar, and a price axis of at
// most 100 ticks and 20 labels.
#include "chart_fuzz_support.h"
#include "charts/pane_charts.h"
#include "charts/chart_view.h"
#include "charts/redraw_charts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AppState* app = new AppState();
  static SilentUi ui;
  static BoundsSurface surfaces[kPaneCount];
  static const ChartPanes panes{{&surfaces[0], &surfaces[1], &surfaces[2], &surfaces[3], &surfaces[4]}};
  for (BoundsSurface& surface : surfaces) surface.Reset();
  FuzzedDataProvider in(data, size);
  FuzzedChartState(in, *app);
  RedrawCharts(ChartInputsOf(*app), ui, panes);

  // The first bar's cells reach one spacing left of its stroke, its open tick
  // two units less than half a spacing; a bar before it would reach further.
  const double spacing = app->settings.BarSpacing;
  const double firstX = BarX(ChartInputsOf(*app), app->store.FirstBar);
  for (const BoundsSurface& surface : surfaces) {
    Check(surface.leftmostLine >= firstX - std::max(0.0, spacing / 2 - 2));
    Check(surface.leftmostBox >= firstX - spacing);
  }
  const BoundsSurface& price = surfaces[static_cast<int>(Pane::Price)];
  Check(price.axisTicks <= 100 && price.axisLabels <= 20);
  return 0;
}
