// Int, CInt and the conversions of a number to an Integer slot.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tide {

// A number that does not fit (or is not a number, after a garbage file) saturates
// instead of being undefined behaviour; the program never stops on a strange value.
inline int SaturateToInt(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return std::numeric_limits<int>::max();
  if (x <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}

inline std::int16_t SaturateToInteger(long long x) {
  if (x > 32767) return 32767;
  if (x < -32768) return -32768;
  return static_cast<std::int16_t>(x);
}

// The largest integer not above x.
inline int Int(double x) { return SaturateToInt(std::floor(x)); }

// The nearest integer, an exact half going to the even neighbour.
inline int CInt(double x) { return SaturateToInt(std::nearbyint(x)); }

}  // namespace tide
