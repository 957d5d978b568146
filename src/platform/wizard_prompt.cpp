// The Wizard's prompt panel.
#include "platform/wizard_prompt.h"

#include <QHBoxLayout>
#include <QLabel>

#include "platform/panel_support.h"

namespace tide {

WizardPrompt::WizardPrompt(AppState& /*app*/, Ui& /*ui*/, ControlRegistry& registry, QWidget* parent)
    : QFrame(parent) {
  StylePanel(*this);
  auto* caption = new QLabel(kWizardPromptCaption, this);
  caption->setAlignment(Qt::AlignCenter);
  QFont font = caption->font();
  font.setBold(true);
  caption->setFont(font);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->addWidget(caption);
  registry.Register(Control::WizardPrompt, this);
  hide();
}

void WizardPrompt::Show(bool shown) { ShowOverlay(*this, shown, parentWidget()); }

}  // namespace tide
