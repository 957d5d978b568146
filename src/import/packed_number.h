// The numbers packed into a 15-character type field (file number, record
// length, CSI price code).
#pragma once

#include <cstdint>
#include <string_view>

namespace tide {

// The value of a packed number: leading blanks skipped, a sign taken, the
// longest leading decimal number, 0 if none (" -3" is -3).
double PackedNumber(std::string_view text);
// The same, rounded to an integer (a half to the even neighbour).
std::int16_t PackedInteger(std::string_view text);

}  // namespace tide
