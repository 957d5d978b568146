// The reader of CompuTrac and MetaStock data files F<n>.DAT.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "import/load_request.h"

namespace tide {

constexpr const char* kDataPathWarningTitle = "Data Path Warning";
constexpr const char* kValidFileWarningTitle = "Valid File Warning";
extern const char* const kInvalidDailyFormatText;

// "F" and DataFileNumber in decimal, then ".DAT": F12.DAT.
std::string ComputracFileName(int fileNumber);

// "Could not find FOLDER/F<n>.DAT in the selected directory."
std::string ComputracMissingText(const std::string& folder, int fileNumber);

// Loads the bytes of F<n>.DAT into bars 2..LastBar, LastBar from the header,
// in records of the request's length. A record length other
// than 20, 24 or 28 beeps and shows the Valid File Warning: not read. A file
// that cannot be read, or whose header names no record, shows the Data Path
// Warning: not read. A header that names more records than the file holds
// whole, or a bar beyond the store's 5000, loads the bars up to there and
// reports it in the Data Path Warning.
ReadOutcome ReadComputracBytes(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s);

// How much of its file the reader reads: up to the last record that can
// change a load, at the longest record length.
extern const HeadLimit kComputracHead;

}  // namespace tide
