// IEEE to MBF.
#include "writers/mbf_bytes.h"

#include <cmath>
#include <cstdint>

namespace tide {

std::string SingleToMbf(double value) {
  const double rounded = static_cast<float>(value);
  if (rounded == 0 || std::isnan(rounded)) return std::string(4, '\0');
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(rounded), &exponent);  // in [0.5, 1)
  // MBF: (1 + f / 2^23) * 2^(e - 129), so the mantissa 2m in [1, 2) and e = exponent + 128.
  long fraction = std::lround((2 * mantissa - 1) * 8388608.0);
  int biased = exponent + 128;
  if (fraction == 8388608) {  // the rounding reached the next power of two
    fraction = 0;
    ++biased;
  }
  if (biased < 1) return std::string(4, '\0');
  if (biased > 255) {
    biased = 255;
    fraction = 8388607;
  }
  const std::uint8_t sign = rounded < 0 ? 0x80 : 0;
  std::string bytes(4, '\0');
  bytes[0] = static_cast<char>(fraction & 0xFF);
  bytes[1] = static_cast<char>((fraction >> 8) & 0xFF);
  bytes[2] = static_cast<char>(((fraction >> 16) & 0x7F) | sign);
  bytes[3] = static_cast<char>(biased);
  return bytes;
}

}  // namespace tide
