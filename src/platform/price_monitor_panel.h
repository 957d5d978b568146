// The Price Monitor: eight fields that show the values under the pointer.
#pragma once

#include <QGroupBox>

#include "platform/control_registry.h"

namespace tide {

class PriceMonitorPanel final : public QGroupBox {
 public:
  // Registers itself as Control::PriceMonitorPanel and its fields as
  // Control::MonitorDate onwards, showing their captions until the first readout.
  PriceMonitorPanel(ControlRegistry& registry, QWidget* parent);
};

}  // namespace tide
