// The reader of CompuTrac and MetaStock data files F<n>.DAT.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/app_state.h"

namespace tide {

constexpr const char* kDataPathWarningTitle = "Data Path Warning";
constexpr const char* kValidFileWarningTitle = "Valid File Warning";
extern const char* const kInvalidDailyFormatText;

// "F" and DataFileNumber in decimal, then ".DAT": F12.DAT.
std::string ComputracFileName(int fileNumber);

// "Could not find DataPath/F<n>.DAT in the selected directory."
std::string ComputracMissingText(const ShellState& shell);

// Loads F<DataFileNumber>.DAT in DataPath (whatever the case of the name on
// disk) into bars 2..LastBar, LastBar from the header. A record length other
// than 20, 24 or 28 beeps and shows the Valid File Warning with the header's
// bounds set and no bar changed; a file that cannot be read, a record the file
// does not hold whole, or a bar beyond the store's 5000 ends in the Data Path
// Warning with the bars read so far kept and no rescale.
void ReadComputracFile(AppState& app, Ui& ui);

// ReadComputracFile once the file is read: its bytes, or nothing when it could not be
// read. The bytes are those of F<DataFileNumber>.DAT.
void ReadComputracBytes(AppState& app, Ui& ui, std::optional<std::string_view> bytes);

}  // namespace tide
