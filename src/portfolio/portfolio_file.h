// Portfolo.DAT: one portfolio entry per line, read into the two portfolio lists
// at start-up and rewritten whole from them after every change.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "import/master_list.h"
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

// At start-up: creates an empty Portfolo.DAT when there is none, then reads
// it as ReadPortfolio does.
void LoadPortfolio(AppState& app, Ui& ui, FilePanelView& files);

// Fills PortfolioRecords with the entries of Portfolo.DAT and PortfolioList
// with their names, replacing what the lists held, and shows the list with
// nothing selected. Creates nothing. A file that exists but cannot be read is
// reported, naming the file and the cause, and leaves the lists empty: false.
bool ReadPortfolio(AppState& app, Ui& ui, FilePanelView& files);

// A change of the entries: false to leave the file as it is.
using PortfolioChange = std::function<bool(std::vector<std::string>& entries)>;

// Changes Portfolo.DAT under its lock: the entries are read again from the
// file (another program may have changed it), changed and written back. The
// lists then hold the file as it now stands. A file that cannot be read or
// written is reported and left as it was: false.
bool UpdatePortfolio(AppState& app, Ui& ui, FilePanelView& files, const PortfolioChange& change);

// Hands PortfolioList and its selection to the screen.
void ShowPortfolioList(const ShellState& shell, FilePanelView& files);

// The text of the message for a Portfolo.DAT that cannot be written, with
// the cause on its second line.
std::string PortfolioSaveFailureText(const std::string& path, const std::string& cause);

}  // namespace tide
