// The Wizard's prompt: the panel that asks for a price bar to be picked.
#pragma once

#include <QFrame>

#include "advice/trade_wizard.h"
#include "platform/control_registry.h"
#include "state/app_state.h"

namespace tide {

constexpr const char* kWizardPromptCaption = "Click on the desired price bar for the Wizard";

// Registers WizardPrompt. It has nothing to click: the pick is made on a pane.
class WizardPrompt final : public QFrame, public WizardPromptView {
 public:
  WizardPrompt(AppState& app, Ui& ui, ControlRegistry& registry, QWidget* parent = nullptr);

  void Show(bool shown) override;
};

}  // namespace tide
