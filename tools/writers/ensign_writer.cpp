// Writes bars as an Ensign daily file.
#include "writers/ensign_writer.h"

#include <cstdint>
#include <cstring>

namespace tide {
namespace {

void AppendLong(std::string& bytes, std::uint32_t value) {
  // Little-endian: the low byte first.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
}

void AppendSingle(std::string& bytes, double value) {
  // Narrowed to an IEEE single first, then its bit pattern copied out with memcpy and written like
  // an integer.
  const float single = static_cast<float>(value);
  std::uint32_t bits;
  std::memcpy(&bits, &single, sizeof bits);
  AppendLong(bytes, bits);
}

}  // namespace

std::string EnsignFileBytes(const SampleBars& bars) {
  std::string bytes;
  // 28 bytes per bar: a 4-byte date, five 4-byte floats and 4 zero bytes.
  bytes.reserve(bars.size() * 28);
  for (const SampleBar& bar : bars) {
    // Going through int32 keeps the two's-complement bits of a negative date.
    AppendLong(bytes, static_cast<std::uint32_t>(static_cast<std::int32_t>(bar.date)));
    for (double price : {bar.open, bar.high, bar.low, bar.close, bar.volume}) AppendSingle(bytes, price);
    AppendLong(bytes, 0);
  }
  return bytes;
}

}  // namespace tide
