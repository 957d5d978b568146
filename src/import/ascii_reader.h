// The reader of plain ASCII price files.
#pragma once

#include <optional>
#include <string_view>

#include "import/read_outcome.h"
#include "state/app_state.h"

namespace tide {

constexpr const char* kAsciiWarningTitle = "ASCII File Warning";
extern const char* const kAsciiWarningText;

// Loads the file SecurityName in DataPath into bars 5..LastBar (the first four
// lines are never data). A file it cannot read (missing, a line of fewer than
// five fields or with a number that is not finite, no data line, more than
// 5000 lines) ends in the ASCII File Warning with the file and the cause on
// its second line, a cleared SecurityName and the arrow pointer: not read.
ReadOutcome ReadAsciiFile(AppState& app, Ui& ui);

// ReadAsciiFile once the file is read: its bytes, or nothing when it could not
// be read.
ReadOutcome ReadAsciiBytes(AppState& app, Ui& ui, std::optional<std::string_view> bytes);

}  // namespace tide
