// The reader of FutureSource daily files (*.DCH).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "import/load_request.h"

namespace tide {

// The date of a FutureSource day number (day 1 = 1 January 1961) as YYMMDD
// with YY = year - 1900: day 13880 is 990101, day 14245 is 1000101.
double FutureSourceDate(std::uint16_t dayNumber);

// Loads the file: 10-byte records, the first 15 a
// header, record i from 16 on is bar i; LastBar is the last complete record.
// Prices are hundredths; an open of 0 becomes (high + low) / 2. A file that
// ends in a piece of a record, or would need a bar above 5000, is loaded to
// its last whole record (or bar 5000) and reported in the "FutureSource File
// Warning"; one that cannot be opened or holds no record past its header is
// not read.
ReadOutcome ReadFutureSourceBytes(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s);

// How much of its file the reader reads: up to the last record that can
// change a load.
extern const HeadLimit kFutureSourceHead;

}  // namespace tide
