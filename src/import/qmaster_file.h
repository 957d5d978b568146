// The CSI master file "QMaster": the list of securities of a CSI directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "import/master_list.h"
#include "state/app_state.h"

namespace tide {

constexpr const char* kQMasterFileName = "QMaster";
extern const char* const kQMasterMissingText;

// Reads "QMaster" in DataPath (whatever the case of the name on disk) into
// MasterList, MasterFileNumbers and MasterPriceCodes; MasterRecordLengths
// keeps what it held. A missing or unreadable file, or one that lists no
// security, shows "Could not find QMASTER file ..." and leaves the list as it
// was; then false.
bool ReadQMasterFile(AppState& app, Ui& ui, FilePanelView& files);

// ReadQMasterFile once the file is read: its bytes, or nothing when it could not be
// read.
bool ReadQMasterBytes(AppState& app, Ui& ui, FilePanelView& files, std::optional<std::string_view> bytes,
                     const std::string& failure = "");

}  // namespace tide
