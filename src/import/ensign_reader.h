// The reader of Ensign daily files (*.D).
#pragma once

#include <optional>
#include <string_view>

#include "import/load_request.h"

namespace tide {

// Loads the file: 28-byte records without a header,
// record i is bar i, FirstBar 1. The whole file is read and Fast Load only
// moves FirstBar. The bars end at the last whole record, before a record with
// a price that is not finite, and at bar 5000; a file cut short in any of
// these ways is loaded to there and reported in the "Ensign File Warning",
// and one that cannot be opened or holds no bar is not read.
ReadOutcome ReadEnsignBytes(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s);

// How much of its file the reader reads: up to the last record that can
// change a load.
extern const HeadLimit kEnsignHead;

}  // namespace tide
