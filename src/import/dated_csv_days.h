// The rows of a Dated CSV file made into daily bars: several rows of one date
// (intraday data, or a day written twice) become one bar.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/analysis_store.h"

namespace tide {

// One row with prices, as the file gives it.
struct CsvRow {
  std::int32_t date;       // the store's date number
  std::int32_t timeOfDay;  // milliseconds after midnight, -1 when the row has none
  Single open, high, low, close;  // an open of 0: none given
};

// One daily bar.
struct CsvBar {
  Single date, open, high, low, close;
};

// The daily bars of the rows (in the file's order), oldest first, and the
// number of rows that made them: identical rows of a date count once. The
// rows of a date combine into the first open given, the highest high, the
// lowest low and the last close, in time order: by the time of day when every
// row of the date has one, else by the file's order taken oldest first (a
// file whose first row is newer than its last runs newest first). The rows
// are reordered.
std::vector<CsvBar> CombineRowsIntoDays(std::vector<CsvRow>& rows, int& rowsCounted);

}  // namespace tide
