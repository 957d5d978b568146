// Fixed-length records of a binary data file held in memory, and the
// little-endian fields inside them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tide {

// Record r (from 1) of records of `length` bytes, when the file holds it whole.
// A record the file cannot fill is never read as zeros: the caller gets nothing.
inline std::optional<std::string_view> RecordAt(std::string_view file, long long r, long long length) {
  if (r < 1 || length < 1) return std::nullopt;
  const long long start = (r - 1) * length;
  if (start > static_cast<long long>(file.size()) - length) return std::nullopt;
  return file.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

// The callers check the record's length once; these index inside it.
inline std::uint8_t ByteAt(std::string_view record, std::size_t offset) {
  return static_cast<std::uint8_t>(record[offset]);
}

inline std::int16_t Int16At(std::string_view record, std::size_t offset) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(ByteAt(record, offset) | ByteAt(record, offset + 1) << 8));
}

}  // namespace tide
