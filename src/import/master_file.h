// The CompuTrac and MetaStock master file "Master": the list of securities of
// a data directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "import/master_list.h"
#include "state/app_state.h"

namespace tide {

constexpr const char* kMasterFileName = "Master";
extern const char* const kMasterMissingText;

// Reads "Master" in DataPath (whatever the case of the name on disk) into
// MasterList and the arrays beside it. A missing, empty or unreadable file, or
// one that lists no security, shows "Could not find MASTER file ..." with the
// file and the cause on its second line, and
// leaves the list as it was; then false.
bool ReadMasterFile(AppState& app, Ui& ui, FilePanelView& files);

// ReadMasterFile once the file is read: its bytes, or nothing when it could not be
// read.
bool ReadMasterBytes(AppState& app, Ui& ui, FilePanelView& files, std::optional<std::string_view> bytes,
                    const std::string& failure = "");

}  // namespace tide
