// Filling the Price Monitor's fields.
#include "state/monitor_fields.h"

namespace tide {

void ShowMonitorFields(ViewState& view, Ui& ui, const std::array<std::string, kMonitorFieldCount>& texts) {
  for (int k = 0; k < kMonitorFieldCount; ++k) {
    view.MonitorFields[static_cast<std::size_t>(k)] = texts[static_cast<std::size_t>(k)];
    ui.SetCaption(static_cast<Control>(static_cast<int>(Control::MonitorDate) + k), texts[static_cast<std::size_t>(k)]);
  }
}

}  // namespace tide
