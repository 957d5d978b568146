// MBF to IEEE conversion.
#include "import/mbf.h"

#include <cmath>

namespace tide {

Single MbfToSingle(const std::uint8_t* bytes) {
  const int exponent = bytes[3];
  if (exponent == 0) return 0;
  const long fraction = (bytes[2] & 0x7F) * 65536L + bytes[1] * 256L + bytes[0];
  // The value is exact in a double for every exponent; the one rounding is the
  // cast to float, which only exponents 1 and 2 (below the smallest normal
  // float) need.
  double value = std::ldexp(1 + fraction / 8388608.0, exponent - 129);
  if ((bytes[2] & 0x80) != 0) value = -value;
  return static_cast<Single>(value);
}

Single MbfToSingle(const char* bytes) { return MbfToSingle(reinterpret_cast<const std::uint8_t*>(bytes)); }

}  // namespace tide
