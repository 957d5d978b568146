// Press, move and release on the chart panes.
#include "charts/pointer_events.h"

#include <string>

#include "advice/trade_wizard.h"
#include "charts/chart_view.h"
#include "charts/draw_prediction.h"
#include "charts/pane_charts.h"
#include "engine/number_text.h"
#include "engine/rounding.h"
#include "state/monitor_fields.h"

namespace tide {
namespace {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMarkerColour = 12;

// How many spacings x lies left of the axis.
double SpacingsLeftOfAxis(const Settings& settings, float x) {
  return (kAxisX - static_cast<double>(x)) / settings.BarSpacing;
}

// The value of the pane's own scale at height y.
float CursorValue(const AnalysisStore& s, Pane pane, float y) {
  switch (pane) {
    case Pane::Price: {
      const double highest = s.HighestHigh;
      return static_cast<float>(highest - (highest - s.LowestLow) * y / 1000);
    }
    case Pane::Sine: return static_cast<float>(1 - 2 * y / 1000.0);
    case Pane::Phase: return static_cast<float>((1 - y / 1000.0) * 360);
    case Pane::Cycle: return static_cast<float>((1 - y / 1000.0) * 50);
    case Pane::Date: break;
  }
  return 0;
}

// The Wizard's branch of a release. A bar the Wizard cannot advise on (left
// of the data, in the prediction zone, on the date scale) is ignored and the
// Wizard keeps waiting.
void PickWizardBar(AppState& app, Ui& ui, WizardPromptView& prompt, int bar) {
  if (!CanAdviseOnBar(app.store, bar)) return;
  ShowTradeWizard(app, ui, prompt, bar);
  ui.SetCursor(Cursor::Arrow);
}

// A dashed red line through the stroke of bar in the price, sine and phase
// panes, and in the cycle pane unless the spectrum is on (it stays unmarked).
void DrawMarker(const ChartInputs& chart, const ChartPanes& panes, int bar) {
  const float x = static_cast<float>(BarX(chart, bar));
  auto mark = [&](Surface& pane) {
    pane.SetPen(kMarkerColour, PenStyle::Dashed, 0);
    pane.Line(x, 0, x, kPaneExtent);
  };
  for (Pane pane : {Pane::Price, Pane::Sine, Pane::Phase}) mark(panes[pane]);
  for (Pane pane : {Pane::Price, Pane::Sine, Pane::Phase}) panes[pane].Show();
  if (chart.settings.SpectrumOn == 0) {
    mark(panes[Pane::Cycle]);
    panes[Pane::Cycle].Show();
  }
}

}  // namespace

int ReadoutBar(const ChartInputs& chart, float x) {
  const double spacing = chart.settings.BarSpacing;
  return Int(chart.store.ViewEndBar + 11.5 - ((kAxisX - static_cast<double>(x)) - spacing / 2) / spacing);
}

int ReleaseBar(const ChartInputs& chart, float x) {
  // A bar is an Integer: a release far outside the pane saturates.
  return SaturateToInteger(Int(chart.store.ViewEndBar + 11.5 - SpacingsLeftOfAxis(chart.settings, x)));
}

void PressOnPane(AppState& app, Pane pane, int button) {
  if (pane == Pane::Date) return;
  app.view.PressedButton = static_cast<std::int16_t>(button);
}

void MovePointer(AppState& app, PriceMonitorView& monitor, Pane pane, float x, float y) {
  if (pane == Pane::Date) return;
  const AnalysisStore& s = app.store;
  const int bar = ReadoutBar(ChartInputsOf(app), x);
  if (bar > s.LastBar || s.LastBar < 1) return;
  const std::string tail = kMonitorFieldTail;
  const std::string cursor = FormatPrice(CursorValue(s, pane, y)) + tail;
  // Left of FirstBar the slots hold no bar of the security: nothing to read.
  if (bar < s.FirstBar || bar < 1) {
    ShowMonitorFields(app.view, monitor, {"", "", "", "", "", "", "", cursor});
    return;
  }
  ShowMonitorFields(app.view, monitor,
                    {StandardText(s.BarDate[bar]) + tail, FormatPrice(s.BarOpen[bar]) + tail,
                     FormatPrice(s.BarHigh[bar]) + tail, FormatPrice(s.BarLow[bar]) + tail,
                     FormatPrice(s.BarClose[bar]) + tail, FormatPrice(s.DominantCycle[bar]) + tail,
                     FormatPrice(s.Phase[bar]) + tail, cursor});
}

void ReleaseOnPane(AppState& app, Ui& ui, WizardPromptView& prompt, const ChartPanes& panes, Pane pane, float x,
                   float /*y*/) {
  if (pane == Pane::Date) {
    ReleaseOnDatePane(app, ui, prompt);
    return;
  }
  if (app.store.LastBar == 0) return;
  const int bar = ReleaseBar(ChartInputsOf(app), x);
  if (app.shell.WizardPickMode == 1) {
    PickWizardBar(app, ui, prompt, bar);
    return;
  }
  const int button = app.view.PressedButton;
  if (pane == Pane::Price && button == kRightButton) {
    app.view.PredictionBar = static_cast<std::int16_t>(bar);
    // Inside the prediction zone there is nothing to project from.
    if (SpacingsLeftOfAxis(app.settings, x) > 11.5) DrawPrediction(ChartInputsOf(app), ui, panes[Pane::Price]);
  }
  if (SpacingsLeftOfAxis(app.settings, x) > 10.5 && button == kLeftButton) DrawMarker(ChartInputsOf(app), panes, bar);
}

void ReleaseOnDatePane(AppState& app, Ui& ui, WizardPromptView& prompt) {
  // The date pane gives the Wizard bar 0, which lies outside 2..LastBar: the
  // release is ignored and the Wizard keeps waiting.
  if (app.shell.WizardPickMode == 1) PickWizardBar(app, ui, prompt, 0);
}

}  // namespace tide
