// The Price Monitor: eight fields that show the values under the pointer.
#pragma once

#include <QGroupBox>

#include <array>

#include "state/monitor_fields.h"

class QLabel;

namespace tide {

class PriceMonitorPanel final : public QGroupBox, public PriceMonitorView {
 public:
  // Named "PriceMonitorPanel", its fields "MonitorDate", "MonitorOpen" and so
  // on in MonitorField order; they show their captions until the first readout.
  explicit PriceMonitorPanel(QWidget* parent);

  void Show(bool shown) override;
  void SetField(MonitorField field, std::string_view text) override;

 private:
  std::array<QLabel*, kMonitorFieldCount> fields_{};
};

}  // namespace tide
