// FileList and MasterList of FilePanel: which files of the data directory are
// offered for the current data type, and the click that names the security.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "import/master_list.h"
#include "state/app_state.h"

namespace tide {

// Whether a file name matches a list pattern, ignoring case as the data
// formats' home platform does: "*" any run of characters, "?" any one;
// trailing blanks of the pattern do not count; "*.*" matches every name and
// "*." the names without an extension.
bool MatchesFilePattern(std::string_view name, std::string_view pattern);

// The names of the regular files in folder that match pattern, sorted
// ignoring case. A missing or unreadable folder lists nothing.
std::vector<std::string> ListDataFiles(const std::string& folder, std::string_view pattern);

// Whether folder holds any file at all.
bool FolderHoldsFiles(const std::string& folder);

// Points FileList at folder and pattern and shows its names, none selected.
void PointFileList(AppState& app, FilePanelView& files, const std::string& folder, const std::string& pattern);

// FileList's directory and pattern by DataType, and for the master-file types
// MasterList shown and filled from the master file of DataPath: what choosing
// a Quick Path and the "Files" command share. "ASCII" types list "*." and the
// extension kept in the last three characters of DataType.
void ShowDataFiles(AppState& app, Ui& ui, FilePanelView& files);

// A single click on row index of FileList: the current security is that file,
// of the data type and folder the list was filled for. A row the list does
// not have changes nothing.
void ClickFileList(AppState& app, int index);

// A single click on row index of MasterList: the current security is that
// entry of the master file the list was filled from, with its numbers.
void ClickMasterList(AppState& app, int index);

}  // namespace tide
