// The chart panes' answers to the mouse: the Price Monitor readout on a move,
// and on a release the Trade Wizard's bar, the prediction or a click marker.
// Positions are in pane units.
#pragma once

#include "charts/chart_inputs.h"
#include "advice/trade_wizard.h"
#include "charts/chart_panes.h"
#include "state/monitor_fields.h"
#include "state/app_state.h"

namespace tide {

// The bar the readout shows for x: bar i while x lies in [BarX(i) - spacing, BarX(i)).
int ReadoutBar(const ChartInputs& chart, float x);
// The bar whose stroke is nearest to x; not limited to the loaded bars.
int ReleaseBar(const ChartInputs& chart, float x);

// A press on the price, sine, phase or cycle pane: PressedButton = button
// (1 left, 2 right, 4 middle). The date pane keeps no press.
void PressOnPane(AppState& app, Pane pane, int button);

// A move over the price, sine, phase or cycle pane: the readout bar's date,
// prices, cycle and phase and the pane's scale value at y, each followed by
// five blanks, into MonitorFields and the Price Monitor's fields. Left of
// FirstBar (or bar 1) the bar's fields are empty and only the scale value
// shows; right of LastBar, or with nothing loaded, nothing changes. The date
// pane has no move handler.
void MovePointer(AppState& app, PriceMonitorView& monitor, Pane pane, float x, float y);

// A release on the price, sine, phase or cycle pane: with the Wizard waiting,
// the Wizard's advice for the release bar; otherwise on the price pane after
// a right press the prediction from that bar (when it lies left of
// ViewEndBar's half slot), and after a left press on any pane a dashed red
// marker through the price, sine and phase panes, and the cycle pane when the
// spectrum is off.
void ReleaseOnPane(AppState& app, Ui& ui, WizardPromptView& prompt, const ChartPanes& panes, Pane pane, float x,
                   float y);

// A release on the date pane: only the Wizard's branch, with bar 0.
void ReleaseOnDatePane(AppState& app, Ui& ui, WizardPromptView& prompt);

}  // namespace tide
