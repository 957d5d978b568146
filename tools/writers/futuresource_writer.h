// Writes bars as a FutureSource daily file (*.DCH).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "writers/sample_bar.h"

namespace tide {

// One record as it stands in the file: a day number and prices in hundredths.
struct FutureSourceRecord {
  std::uint16_t day, open, high, low, close;
};

// The day number of a date YYMMDD (YY = year - 1900): 1 January 1961 is day 1.
// Dates from 1961 to 2099; earlier ones give 0, later ones 65535.
std::uint16_t FutureSourceDayNumber(long date);

// A header of 150 zero bytes, then one 10-byte record per entry. Little-endian.
std::string FutureSourceRecordBytes(const std::vector<FutureSourceRecord>& records);

// The bars as such records, prices rounded to hundredths (0 to 655.35: a price
// outside that range is clamped, since the format cannot hold it).
std::string FutureSourceFileBytes(const SampleBars& bars);

}  // namespace tide
