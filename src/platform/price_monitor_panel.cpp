// The Price Monitor panel.
#include "platform/price_monitor_panel.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/panel_support.h"
#include "platform/qt_ui.h"

namespace tide {

namespace {

// The fields' names, in MonitorField order.
constexpr const char* kFieldNames[kMonitorFieldCount] = {"MonitorDate",  "MonitorOpen",  "MonitorHigh",
                                                         "MonitorLow",   "MonitorClose", "MonitorCycle",
                                                         "MonitorPhase", "MonitorCursor"};

}  // namespace

// Makes one sunken, filled label per MonitorField, stacked top to bottom; each starts with its
// caption from a default ViewState, the closing stretch packs them at the top, and the panel stays
// hidden until Show.
PriceMonitorPanel::PriceMonitorPanel(QWidget* parent) : QGroupBox("Price Monitor", parent) {
  auto* layout = new QVBoxLayout(this);
  const ViewState captions;
  for (int k = 0; k < kMonitorFieldCount; ++k) {
    auto* field = new QLabel(QString::fromStdString(captions.MonitorFields[static_cast<std::size_t>(k)]), this);
    field->setFrameShape(QFrame::Panel);
    field->setFrameShadow(QFrame::Sunken);
    field->setAutoFillBackground(true);
    // The values are numbers in columns: a fixed-pitch face keeps them still.
    field->setFont(QFont("Monospace"));
    // Taken after the font is set, so a field keeps one monospace line's height even when its text
    // is emptied.
    field->setMinimumHeight(field->sizeHint().height());
    layout->addWidget(field);
    fields_[static_cast<std::size_t>(k)] = field;
    field->setObjectName(kFieldNames[k]);
  }
  layout->addStretch(1);
  setAutoFillBackground(true);
  setObjectName("PriceMonitorPanel");
  hide();
}

// The parent is passed as charts: a panel hidden while it held the keys gives them to it.
void PriceMonitorPanel::Show(bool shown) { ShowOverlay(*this, shown, parentWidget()); }

void PriceMonitorPanel::SetField(MonitorField field, std::string_view text) {
  // Indexed directly by field, so field must lie below kMonitorFieldCount.
  QLabel& label = *fields_[static_cast<std::size_t>(field)];
  const QSignalBlocker blocker(label);
  label.setText(DisplayText(text));
}

}  // namespace tide
