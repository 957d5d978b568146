// The reader of Worden TC2000 daily files (*.NDX).
#pragma once

#include <optional>
#include <string_view>

#include "import/load_request.h"

namespace tide {

// Loads the file: a 48-byte header with the security's name (the outcome's
// securityName, which replaces the file's name) and the field-count byte,
// then one record of MBF fields per bar from bar 1 on. The whole file is read and Fast Load
// only moves FirstBar. A file that ends in a piece of a record, or would need
// a bar above 5000, is loaded to its last whole record (or bar 5000) and
// reported in the "Worden TC2000 File Warning"; one that cannot be opened,
// holds no record, or has records of fewer than 6 fields is not read.
ReadOutcome ReadWordenBytes(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s);

// How much of its file the reader reads: up to the last record that can
// change a load.
extern const HeadLimit kWordenHead;

}  // namespace tide
