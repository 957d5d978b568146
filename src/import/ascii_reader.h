// The reader of plain ASCII price files.
#pragma once

#include <optional>
#include <string_view>

#include "import/load_request.h"

namespace tide {

constexpr const char* kAsciiWarningTitle = "ASCII File Warning";
extern const char* const kAsciiWarningText;

// How much of its file the ASCII reader reads: to its first empty line or
// the last line that can change a load, 64 MB at most.
extern const HeadLimit kAsciiHead;

// Loads the lines of the file into bars 5..LastBar (the first four lines are
// never data). A file it cannot read (missing, a line of fewer than five
// fields or with a number that is not finite, no data line, more than 5000
// lines) is not read: the ASCII File Warning, with the file and the cause on
// its second line.
ReadOutcome ReadAsciiBytes(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s);

}  // namespace tide
