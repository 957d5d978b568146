// The Wizard's prompt panel.
#include "platform/wizard_prompt.h"

#include <QHBoxLayout>
#include <QLabel>

#include "platform/panel_support.h"

namespace tide {

// A bold, centred caption fills the styled frame through a horizontal layout with small margins.
// The panel starts hidden and is shown only through Show, as an overlay on its parent.
WizardPrompt::WizardPrompt(QWidget* parent)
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
  setObjectName("WizardPrompt");
  hide();
}

void WizardPrompt::Show(bool shown) { ShowOverlay(*this, shown, parentWidget()); }

}  // namespace tide
