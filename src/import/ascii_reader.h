// The reader of plain ASCII price files.
#pragma once

#include <optional>
#include <string_view>

#include "state/app_state.h"

namespace tide {

constexpr const char* kAsciiWarningTitle = "ASCII File Warning";
extern const char* const kAsciiWarningText;

// Loads the file SecurityName in DataPath into bars 5..LastBar (the first four
// lines are never data). A file it cannot read ends in the ASCII File Warning,
// a cleared SecurityName and the arrow pointer; the bars read so far stay.
void ReadAsciiFile(AppState& app, Ui& ui);

// ReadAsciiFile once the file is read: its bytes, or nothing when it could not
// be read.
void ReadAsciiBytes(AppState& app, Ui& ui, std::optional<std::string_view> bytes);

}  // namespace tide
