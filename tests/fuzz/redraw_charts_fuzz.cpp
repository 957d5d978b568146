// The charts' full redraw on null surfaces from a store the engine analysed
// (bars and bounds as in the engine target), at any spacing 1..32, any view
// end and any display settings: no crash, no division by zero, nothing read
// outside the store.
#include "chart_fuzz_support.h"
#include "charts/redraw_charts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tide;
  static AppState* app = new AppState();
  static SilentUi ui;
  FuzzedDataProvider in(data, size);
  FuzzedChartState(in, *app);
  RedrawCharts(*app, ui, NullPanes());
  return 0;
}
