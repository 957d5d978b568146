// Writing the Price Monitor's eight fields: the pointer readout and the print
// command both fill them.
#pragma once

#include <array>
#include <string>

#include "state/ui.h"
#include "state/view_state.h"

namespace tide {

// The blanks that follow every value in a field.
constexpr const char* kMonitorFieldTail = "     ";

// Keeps the texts in view.MonitorFields and shows each in its field
// (Control::MonitorDate onwards, in MonitorField order).
void ShowMonitorFields(ViewState& view, Ui& ui, const std::array<std::string, kMonitorFieldCount>& texts);

}  // namespace tide
