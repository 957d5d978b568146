// The reader of Technical Tools daily files (*.TTD).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "import/load_request.h"

namespace tide {

// The date of a day number of the 1900 serial-day count (day 1 = 1 January
// 1900, day 60 the count's own 29 February 1900, day 61 = 1 March 1900) as
// YYMMDD with YY = year - 1900: day 36161 is 990101. Day 0 is no day: 0.
double TechToolsDate(std::uint16_t dayNumber);

// The price of raw value p under price format code F, or nothing for a code
// that is not in the table of codes.
std::optional<double> TechToolsPrice(std::uint16_t p, int code);

// Loads the file: 16-byte records, record 1 the header
// with the price format code, record i from 2 on is bar i; LastBar is the last
// complete record. A file that ends in a piece of a record, or would need a
// bar above 5000, is loaded to its last whole record (or bar 5000) and
// reported in the "Technical Tools File Warning"; one that cannot be opened,
// holds no record past its header or names an unknown price format code is
// not read.
ReadOutcome ReadTechToolsBytes(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s);

// How much of its file the reader reads: up to the last record that can
// change a load.
extern const HeadLimit kTechToolsHead;

}  // namespace tide
