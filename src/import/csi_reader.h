// The reader of CSI data files F<nnn>.DTA.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "import/load_request.h"

namespace tide {

constexpr const char* kCsiWarningTitle = "File Warning";

// "F", the last three digits of the file number with leading zeros, ".DTA":
// 7 gives F007.DTA, 1234 gives F234.DTA.
std::string CsiFileName(int fileNumber);

// "Could not find FOLDER/F<nnn>.DTA in the selected directory."
std::string CsiMissingText(const std::string& folder, int fileNumber);

// Loads the bytes of F<nnn>.DTA into bars 2..LastBar, LastBar the header's record number rounded. Prices are
// 16-bit fields made unsigned, a 0 carried over from the bar before, two more
// bits from the bar's high-bits byte, then scaled by the request's price code. A file that
// cannot be read, or whose header names no record, shows the File Warning:
// not read. A header that names more records than the file holds whole, or a
// bar beyond the store's 5000, loads the bars up to there, each with the whole
// treatment, and reports it in the File Warning.
ReadOutcome ReadCsiBytes(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s);

// How much of its file the reader reads: up to the last record that can
// change a load.
extern const HeadLimit kCsiHead;

}  // namespace tide
