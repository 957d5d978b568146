// One portfolio line: the 15-character type field, the directory, "***" and the
// security's name; and the numbers packed into the type field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/app_state.h"

namespace tide {

constexpr std::string_view kPortfolioMarker = "***";

// Sets DataType, DataPath and SecurityName from the entry. An entry without the
// marker has no place for its path and name: false, and nothing is changed.
bool UnpackPortfolioEntry(ShellState& shell, std::string_view entry);

// The value of a packed number: leading blanks skipped, a sign taken, the
// longest leading decimal number, 0 if none (" -3" is -3).
double PackedNumber(std::string_view text);
// The same, rounded to an integer (a half to the even neighbour).
std::int16_t PackedInteger(std::string_view text);

}  // namespace tide
