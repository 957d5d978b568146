// The Price Monitor's panel and its eight fields: the pointer readout and the
// print command both fill them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/view_state.h"

namespace tide {

// The blanks that follow every value in a field.
constexpr const char* kMonitorFieldTail = "     ";

// The Price Monitor on screen.
class PriceMonitorView {
 public:
  virtual ~PriceMonitorView() = default;
  virtual void Show(bool shown) = 0;
  virtual void SetField(MonitorField field, std::string_view text) = 0;
};

// Keeps the texts in view.MonitorFields and shows each in its field, in
// MonitorField order.
void ShowMonitorFields(ViewState& view, PriceMonitorView& monitor,
                       const std::array<std::string, kMonitorFieldCount>& texts);

}  // namespace tide
