// Writes bars as a Technical Tools daily file (*.TTD).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "writers/sample_bar.h"

namespace tide {

// One record as it stands in the file: a day number and four raw prices.
struct TechToolsRecord {
  std::uint16_t day, open, high, low, close;
};

// The day number of a date YYMMDD (YY = year - 1900) in the 1900 serial-day
// count: 1 March 1900 is day 61. Dates from then to 2079; earlier ones give
// 0, later ones 65535.
std::uint16_t TechToolsDayNumber(long date);

// A 16-byte header record holding the price format code, then one 16-byte
// record per entry (6 zero bytes after the prices). Little-endian.
std::string TechToolsRecordBytes(std::int16_t priceCode, const std::vector<TechToolsRecord>& records);

// The price format code the bars are written with: the most decimal places
// (4 down to 1) that keep every raw price below 65536, else 0 (whole units),
// else 100 or 1000 (hundreds, thousands).
std::int16_t TechToolsSampleCode(const SampleBars& bars);

// The bars as such records under TechToolsSampleCode.
std::string TechToolsFileBytes(const SampleBars& bars);

}  // namespace tide
