// A SOURCE of the command line: which data type it is and how the shell is
// pointed at it, as a click in the file list or the master list would.
#pragma once

#include <string>

#include "import/data_formats.h"
#include "state/app_state.h"

namespace tide {

// The format a SOURCE has without --type: by the file's extension (a .csv file
// by its header too), "DIR:K" by the master file found in DIR, anything else
// ASCII.
const DataFormat& GuessSourceFormat(const std::string& source);

// Sets DataType, DataPath and SecurityName (and, for a master-list entry, the
// numbers its master record gives) for the source, and makes it the current
// security. False, with the reason in error, when the source cannot be
// selected; messages of a master-file reader go to ui as in the desktop
// program.
bool SelectSource(AppState& app, Ui& ui, const DataFormat& format, const std::string& source, std::string& error);

}  // namespace tide
