// Writes bars as a Technical Tools daily file.
#include "writers/techtools_writer.h"

#include <algorithm>
#include <cmath>

#include "writers/day_numbers.h"

namespace tide {
namespace {

constexpr std::size_t kRecordLength = 16;

// Low byte first, so 0x1234 is written as 0x34, 0x12.
void AppendShort(std::string& bytes, std::uint16_t value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>(value >> 8);
}

// The factor a price is multiplied by to give its raw value under a code.
double RawFactor(int code) {
  // 100 and 1000 divide prices down to hundreds or thousands; any other code is a count of decimal
  // places, so code 2 gives a factor of 100.
  if (code == 100) return 0.01;
  if (code == 1000) return 0.001;
  return std::pow(10.0, code);
}

}  // namespace

std::uint16_t TechToolsDayNumber(long date) {
  // Counting from the date 301 (1 March 1900) and adding 61 puts that day at 61; results outside 0
  // to 65535 are clamped rather than wrapped.
  return static_cast<std::uint16_t>(std::clamp(DaysSinceEpoch(date) - DaysSinceEpoch(301) + 61, 0L, 65535L));
}

std::string TechToolsRecordBytes(std::int16_t priceCode, const std::vector<TechToolsRecord>& records) {
  std::string bytes;
  AppendShort(bytes, static_cast<std::uint16_t>(priceCode));
  // The header is the two code bytes followed by 14 zeros.
  bytes.resize(kRecordLength, '\0');
  for (const TechToolsRecord& r : records) {
    for (std::uint16_t field : {r.day, r.open, r.high, r.low, r.close}) AppendShort(bytes, field);
    // Five two-byte fields plus six zeros make each record 16 bytes.
    bytes.resize(bytes.size() + 6, '\0');
  }
  return bytes;
}

std::int16_t TechToolsSampleCode(const SampleBars& bars) {
  double highest = 0;
  // Starting from 0, empty bars leave highest at 0 and pick code 4.
  for (const SampleBar& bar : bars) highest = std::max({highest, bar.open, bar.high, bar.low, bar.close});
  for (int code : {4, 3, 2, 1, 0, 100, 1000})
    if (std::lround(highest * RawFactor(code)) <= 65535) return static_cast<std::int16_t>(code);
  return 1000;
}

std::string TechToolsFileBytes(const SampleBars& bars) {
  const std::int16_t code = TechToolsSampleCode(bars);
  const double factor = RawFactor(code);
  auto raw = [factor](double price) {
    // Negative prices become 0, and prices too large for the code become 65535.
    return static_cast<std::uint16_t>(std::clamp(std::lround(price * factor), 0L, 65535L));
  };
  std::vector<TechToolsRecord> records;
  for (const SampleBar& bar : bars)
    records.push_back({TechToolsDayNumber(bar.date), raw(bar.open), raw(bar.high), raw(bar.low), raw(bar.close)});
  return TechToolsRecordBytes(code, records);
}

}  // namespace tide
