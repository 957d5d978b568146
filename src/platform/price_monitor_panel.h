// The Price Monitor: eight fields that show the values under the pointer.
#pragma once

#include <QGroupBox>

#include <array>

#include "platform/control_registry.h"
#include "state/monitor_fields.h"

class QLabel;

namespace tide {

class PriceMonitorPanel final : public QGroupBox, public PriceMonitorView {
 public:
  // Registers itself as Control::PriceMonitorPanel and its fields as
  // Control::MonitorDate onwards, showing their captions until the first readout.
  PriceMonitorPanel(ControlRegistry& registry, QWidget* parent);

  void Show(bool shown) override;
  void SetField(MonitorField field, std::string_view text) override;

 private:
  std::array<QLabel*, kMonitorFieldCount> fields_{};
};

}  // namespace tide
