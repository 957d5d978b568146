// The reader of plain ASCII price files.
#pragma once

#include "state/app_state.h"

namespace tide {

constexpr const char* kAsciiWarningTitle = "ASCII File Warning";
extern const char* const kAsciiWarningText;

// Loads the file SecurityName in DataPath into bars 5..LastBar (the first four
// lines are never data). A file it cannot read ends in the ASCII File Warning,
// a cleared SecurityName and the arrow pointer; the bars read so far stay.
void ReadAsciiFile(AppState& app, Ui& ui);

}  // namespace tide
