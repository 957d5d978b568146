// The reader of Ensign daily files (*.D).
#pragma once

#include <optional>
#include <string_view>

#include "state/app_state.h"

namespace tide {

// Loads the file SecurityName in DataPath: 28-byte records without a header,
// record i is bar i, FirstBar 1. The whole file is read and Fast Load only
// moves FirstBar. A file that cannot be opened, a last record cut short or a
// record beyond bar 5000 ends in the "Ensign File Warning" and the arrow
// pointer; the bars read so far stay.
void ReadEnsignFile(AppState& app, Ui& ui);

// ReadEnsignFile once the file is read: its bytes, or nothing when it could not be
// read.
void ReadEnsignBytes(AppState& app, Ui& ui, std::optional<std::string_view> bytes);

}  // namespace tide
