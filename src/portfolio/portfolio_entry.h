// One portfolio line: the 15-character type field, the directory, "***" and the
// security's name.
#pragma once

#include <string>
#include <string_view>

#include "state/app_state.h"

namespace tide {

constexpr std::string_view kPortfolioMarker = "***";

// Sets DataType, DataPath and SecurityName from the entry. An entry without the
// marker has no place for its path and name: false, and nothing is changed.
bool UnpackPortfolioEntry(ShellState& shell, std::string_view entry);

}  // namespace tide
