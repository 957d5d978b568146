// The reader of CompuTrac and MetaStock data files F<n>.DAT.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "import/read_outcome.h"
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
// than 20, 24 or 28 beeps and shows the Valid File Warning: not read. A file
// that cannot be read, or whose header names no record, shows the Data Path
// Warning: not read. A header that names more records than the file holds
// whole, or a bar beyond the store's 5000, loads the bars up to there and
// reports it in the Data Path Warning.
ReadOutcome ReadComputracFile(AppState& app, Ui& ui);

// ReadComputracFile once the file is read: its bytes, or nothing when it could not be
// read. The bytes are those of F<DataFileNumber>.DAT.
ReadOutcome ReadComputracBytes(AppState& app, Ui& ui, std::optional<std::string_view> bytes);

}  // namespace tide
