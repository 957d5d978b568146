// The pointer handlers of the chart panes after a redraw: any X and Y, any
// button, presses, moves and releases on every pane in any order, with the
// Wizard waiting or not: no crash, no division by zero, nothing read outside
// the store.
#include "chart_fuzz_support.h"
#include "charts/pane_charts.h"
#include "charts/pointer_events.h"
#include "charts/redraw_charts.h"

namespace {

using namespace tide;

// Pane units are 0..1000; the pointer may be anywhere, or nowhere sensible.
float FuzzedPosition(FuzzedDataProvider& in) {
  if (in.ConsumeIntegral<std::uint8_t>() < 32) return FuzzedFloat(in);
  return in.ConsumeFloatingPointInRange<float>(-200.0f, 1200.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static AppState* app = new AppState();
  static SilentUi ui;
  static HiddenMonitor monitor;
  static HiddenPrompt prompt;
  const ChartPanes& panes = NullPanes();
  FuzzedDataProvider in(data, size);
  FuzzedChartState(in, *app);
  app->shell.WizardPickMode = 0;
  RedrawCharts(ChartInputsOf(*app), ui, panes);
  for (int event = 0; event < 64 && in.remaining_bytes() > 0; ++event) {
    const Pane pane = static_cast<Pane>(in.ConsumeIntegralInRange(0, kPaneCount - 1));
    switch (in.ConsumeIntegralInRange(0, 6)) {
      case 0: PressOnPane(*app, pane, in.PickValueInArray({1, 2, 4, 0, 3, 7})); break;
      case 1: {
        const float x = FuzzedPosition(in);
        MovePointer(*app, monitor, pane, x, FuzzedPosition(in));
        break;
      }
      case 2: {
        const float x = FuzzedPosition(in);
        ReleaseOnPane(*app, ui, prompt, panes, pane, x, FuzzedPosition(in));
        break;
      }
      case 3: ReleaseOnDatePane(*app, ui, prompt); break;
      case 4: app->shell.WizardPickMode = in.ConsumeBool() ? 1 : 0; break;
      case 5: {
        const float x = FuzzedPosition(in);
        ReadoutBar(ChartInputsOf(*app), x);
        ReleaseBar(ChartInputsOf(*app), x);
        break;
      }
      case 6: app->settings.BarSpacing = in.ConsumeIntegralInRange<std::int16_t>(1, 32); break;
    }
  }
  return 0;
}
