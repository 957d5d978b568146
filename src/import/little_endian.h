// The little-endian fields of the Ensign, FutureSource and Technical Tools
// records beyond those of record_view.h. Callers take the record with RecordAt
// first, so every offset lies inside it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "import/record_view.h"

namespace tide {

// Prices and day numbers of 16 bits are unsigned in these files: 0xFFFF is 65535.
inline std::uint16_t UnsignedShortAt(std::string_view record, std::size_t offset) {
  return static_cast<std::uint16_t>(ByteAt(record, offset) | ByteAt(record, offset + 1) << 8);
}

inline std::int32_t SignedLongAt(std::string_view record, std::size_t offset) {
  const std::uint32_t value = static_cast<std::uint32_t>(UnsignedShortAt(record, offset)) |
                              static_cast<std::uint32_t>(UnsignedShortAt(record, offset + 2)) << 16;
  return static_cast<std::int32_t>(value);
}

// A 32-bit IEEE float, whatever the bits (NaN and infinities included).
inline float SingleAt(std::string_view record, std::size_t offset) {
  const std::uint32_t bits = static_cast<std::uint32_t>(SignedLongAt(record, offset));
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace tide
