// The reader of Worden TC2000 daily files (*.NDX).
#pragma once

#include <optional>
#include <string_view>

#include "import/read_outcome.h"
#include "state/app_state.h"

namespace tide {

// Loads the file SecurityName in DataPath: a 48-byte header with the security's
// name (which replaces SecurityName) and the field-count byte, then one record
// of MBF fields per bar from bar 1 on. The whole file is read and Fast Load
// only moves FirstBar. A file that ends in a piece of a record, or would need
// a bar above 5000, is loaded to its last whole record (or bar 5000) and
// reported in the "Worden TC2000 File Warning"; one that cannot be opened,
// holds no record, or has records of fewer than 6 fields is not read.
ReadOutcome ReadWordenFile(AppState& app, Ui& ui);

// ReadWordenFile once the file is read: its bytes, or nothing when it could not be
// read.
ReadOutcome ReadWordenBytes(AppState& app, Ui& ui, std::optional<std::string_view> bytes);

}  // namespace tide
