// The reader of Ensign daily files (*.D).
#pragma once

#include <optional>
#include <string_view>

#include "import/read_outcome.h"
#include "state/app_state.h"

namespace tide {

// Loads the file SecurityName in DataPath: 28-byte records without a header,
// record i is bar i, FirstBar 1. The whole file is read and Fast Load only
// moves FirstBar. The bars end at the last whole record, before a record with
// a price that is not finite, and at bar 5000; a file cut short in any of
// these ways is loaded to there and reported in the "Ensign File Warning",
// and one that cannot be opened or holds no bar is not read.
ReadOutcome ReadEnsignFile(AppState& app, Ui& ui);

// ReadEnsignFile once the file is read: its bytes, or nothing when it could not be
// read.
ReadOutcome ReadEnsignBytes(AppState& app, Ui& ui, std::optional<std::string_view> bytes);

}  // namespace tide
