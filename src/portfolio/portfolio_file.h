// Portfolo.DAT: one portfolio entry per line, read into the two portfolio lists
// at start-up and rewritten whole from them after every change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/app_state.h"

namespace tide {

constexpr const char* kPortfolioFileErrorTitle = "Portfolio File Error";

// The entry lines of a Portfolo.DAT text. A line ends at CR LF, a lone CR or a
// lone LF, and the last one also at the end of the text. Empty lines and lines
// without the "***" marker name no security: they are skipped.
std::vector<std::string> PortfolioFileEntries(std::string_view text);

// The file's text: every entry followed by CR LF.
std::string PortfolioFileText(const std::vector<std::string>& entries);

// The security's name in an entry: the text after its first "***".
std::string EntryName(std::string_view entry);
// The same, as a view into the entry.
std::string_view EntryNameView(std::string_view entry);

// Portfolo.DAT in the home folder.
std::string PortfolioFilePath(const ShellState& shell);

// Creates an empty Portfolo.DAT when there is none, then fills PortfolioRecords
// with its entries and PortfolioList with their names, replacing what the lists
// held. Shows the list with nothing selected.
void LoadPortfolio(AppState& app, Ui& ui);

// Rewrites Portfolo.DAT from PortfolioRecords through a temporary file. A file
// that cannot be written is reported and left as it was: false.
bool SavePortfolio(const AppState& app, Ui& ui);

// Hands PortfolioList and its selection to the screen.
void ShowPortfolioList(const ShellState& shell, Ui& ui);

// The text of the message for a Portfolo.DAT that cannot be written.
std::string PortfolioSaveFailureText(const std::string& path);

}  // namespace tide
