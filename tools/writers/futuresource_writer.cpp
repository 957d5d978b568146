// Writes bars as a FutureSource daily file.
#include "writers/futuresource_writer.h"

#include <algorithm>
#include <cmath>

#include "writers/day_numbers.h"

namespace tide {
namespace {

constexpr std::size_t kHeaderLength = 150;

void AppendShort(std::string& bytes, std::uint16_t value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>(value >> 8);
}

std::uint16_t ClampToShort(double value) {
  // Rounds to the nearest whole number, then clamps to 0..65535, so a negative price writes 0 and
  // 700.00 (70000 hundredths) writes 65535.
  return static_cast<std::uint16_t>(std::clamp(std::lround(value), 0L, 65535L));
}

}  // namespace

std::uint16_t FutureSourceDayNumber(long date) {
  // Counted from 1 January 1961, plus one so that date itself is day 1: 610102 is day 2. The
  // result is clamped to the 16-bit range.
  return static_cast<std::uint16_t>(std::clamp(DaysSinceEpoch(date) - DaysSinceEpoch(610101) + 1, 0L, 65535L));
}

std::string FutureSourceRecordBytes(const std::vector<FutureSourceRecord>& records) {
  std::string bytes(kHeaderLength, '\0');
  for (const FutureSourceRecord& r : records)
    for (std::uint16_t field : {r.day, r.open, r.high, r.low, r.close}) AppendShort(bytes, field);
  return bytes;
}

std::string FutureSourceFileBytes(const SampleBars& bars) {
  std::vector<FutureSourceRecord> records;
  for (const SampleBar& bar : bars)
    records.push_back({FutureSourceDayNumber(bar.date), ClampToShort(bar.open * 100), ClampToShort(bar.high * 100),
                       ClampToShort(bar.low * 100), ClampToShort(bar.close * 100)});
  return FutureSourceRecordBytes(records);
}

}  // namespace tide
