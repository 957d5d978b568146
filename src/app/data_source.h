// A SOURCE of the command line: which data type it is and how the shell is
// pointed at it, as a click in the file list or the master list would.
#pragma once

#include <string>

#include "state/app_state.h"

namespace tide {

enum class SourceList { FileList, MasterList };

struct SourceType {
  const char* name;      // as --type takes it: "ascii", "ensign", ...
  const char* dataType;  // DataType before padding to 15 characters
  SourceList list;       // which list offers it, so which run loads it
};

// The type named by --type, or nullptr.
const SourceType* FindSourceType(const std::string& name);

// The type a SOURCE has without --type: by the file's extension (a .csv file
// by its first line too), "DIR:K" by the master file found in DIR, anything
// else ASCII.
const SourceType& GuessSourceType(const std::string& source);

// A .csv file whose first line names a date and a close column: the first
// line of any other .csv file is no header, and the file stays ASCII. Only
// that line is read, and no more of it than the reader would read.
bool IsDatedCsvFile(const std::string& path);

// The names --type accepts, separated by ", ".
std::string SourceTypeNames();

// Sets DataType, DataPath and SecurityName (and, for a master-list entry, the
// numbers its master record gives) for the source. False, with the reason in
// error, when the source cannot be selected; messages of a master-file reader
// go to ui as in the desktop program.
bool SelectSource(AppState& app, Ui& ui, const SourceType& type, const std::string& source, std::string& error);

}  // namespace tide
