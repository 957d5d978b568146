// Filling the Price Monitor's fields.
#include "state/monitor_fields.h"

namespace tide {

void ShowMonitorFields(ViewState& view, PriceMonitorView& monitor,
                       const std::array<std::string, kMonitorFieldCount>& texts) {
  // Each text is kept in view before it goes to the screen; the cast relies on MonitorField's
  // order matching the array's.
  for (int k = 0; k < kMonitorFieldCount; ++k) {
    view.MonitorFields[static_cast<std::size_t>(k)] = texts[static_cast<std::size_t>(k)];
    monitor.SetField(static_cast<MonitorField>(k), texts[static_cast<std::size_t>(k)]);
  }
}

}  // namespace tide
