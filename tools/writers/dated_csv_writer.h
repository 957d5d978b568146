// Writes bars as a Dated CSV file, the layout today's data sources export.
#pragma once

#include <string>

#include "writers/sample_bar.h"

namespace tide {

// A header row "Date,Open,High,Low,Close,Volume", then one row per bar with
// the date as YYYY-MM-DD and the prices as the ASCII writer writes them, LF
// line ends. With ';' as the separator the prices take decimal commas; with
// newestFirst the rows run from the last bar back to the first.
std::string DatedCsvFileText(const SampleBars& bars, char separator = ',', bool newestFirst = false);

}  // namespace tide
