// The Price Monitor panel.
#include "platform/price_monitor_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "state/view_state.h"

namespace tide {

PriceMonitorPanel::PriceMonitorPanel(ControlRegistry& registry, QWidget* parent) : QGroupBox("Price Monitor", parent) {
  auto* layout = new QVBoxLayout(this);
  const ViewState captions;
  for (int k = 0; k < kMonitorFieldCount; ++k) {
    auto* field = new QLabel(QString::fromStdString(captions.MonitorFields[static_cast<std::size_t>(k)]), this);
    field->setFrameShape(QFrame::Panel);
    field->setFrameShadow(QFrame::Sunken);
    field->setAutoFillBackground(true);
    // The values are numbers in columns: a fixed-pitch face keeps them still.
    field->setFont(QFont("Monospace"));
    field->setMinimumHeight(field->sizeHint().height());
    layout->addWidget(field);
    registry.Register(static_cast<Control>(static_cast<int>(Control::MonitorDate) + k), field);
  }
  layout->addStretch(1);
  setAutoFillBackground(true);
  registry.Register(Control::PriceMonitorPanel, this);
  hide();
}

}  // namespace tide
