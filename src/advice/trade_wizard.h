// The Trade Wizard: plain-language advice for one bar from its indicators and
// those of the bar before.
#pragma once

#include <string>

#include "state/app_state.h"

namespace tide {

constexpr const char* kTradeWizardTitle = "TIDE98 Trade Wizard";

// The prompt that asks for a price bar to be picked for the Wizard.
class WizardPromptView {
 public:
  virtual ~WizardPromptView() = default;
  virtual void Show(bool shown) = 0;
};

// The advice for bar (reads bar and bar - 1, which must both be store slots):
// the date line, then the cycle-mode or trend-mode paragraphs, separated by
// CR LF CR LF.
std::string TradeWizardText(const AnalysisStore& s, int bar);

// Whether bar and the bar before it are both bars of the loaded security:
// bar - 1 from FirstBar on (a slot below FirstBar holds another security's
// bar, a header line or nothing), bar from 2 to LastBar.
bool CanAdviseOnBar(const AnalysisStore& s, int bar);

// A bar picked while WizardPickMode is 1. A bar the Wizard cannot advise on
// (a release left of the data, in the prediction zone or on the date scale)
// is ignored and the Wizard keeps waiting. Otherwise hides the prompt, shows
// the advice titled "TIDE98 Trade Wizard" and ends the pick mode.
void ShowTradeWizard(AppState& app, Ui& ui, WizardPromptView& prompt, int bar);

}  // namespace tide
