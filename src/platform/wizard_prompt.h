// The Wizard's prompt: the panel that asks for a price bar to be picked.
#pragma once

#include <QFrame>

#include "advice/trade_wizard.h"

namespace tide {

constexpr const char* kWizardPromptCaption = "Click on the desired price bar for the Wizard";

// Named "WizardPrompt". It has nothing to click: the pick is made on a pane.
class WizardPrompt final : public QFrame, public WizardPromptView {
 public:
  explicit WizardPrompt(QWidget* parent = nullptr);

  void Show(bool shown) override;
};

}  // namespace tide
