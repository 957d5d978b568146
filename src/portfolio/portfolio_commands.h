// The portfolio buttons of the file panel: "Add >>", "Delete File", "Sort List".
#pragma once

#include <string>
#include <vector>

#include "import/master_list.h"
#include "state/app_state.h"

namespace tide {

constexpr const char* kNothingToAddText = "No file was selected for addition to Portfolio.";
constexpr const char* kNothingToAddTitle = "Portfolio File Addition Error";
constexpr const char* kNothingToDeleteText = "No file was selected for deletion.";
constexpr const char* kNothingToDeleteTitle = "Portfolio File Deletion Error";

// "Add >>": appends the current security (Current: the one last clicked or
// read, with the data type, folder and master-file numbers it came from) to
// Portfolo.DAT under its lock and shows the list as the file then stands.
// Without a current security the addition error is shown; an entry that
// would not load back (a line break or "***" in its name or folder, a number
// longer than its field, no data file where it points) is refused with a
// message. Nothing changes then.
void AddToPortfolio(AppState& app, Ui& ui, FilePanelView& files);

// "Delete File": removes the entry selected in PortfolioList from both lists
// and saves; the list is left without a selection. Without a selection the
// deletion error is shown and nothing changes. The navigation cursor keeps its
// index.
void DeleteFromPortfolio(AppState& app, Ui& ui, FilePanelView& files);

// A single click on row of PortfolioList: the entry "Delete File" and a
// double-click act on. A row the list does not have selects nothing.
void ClickPortfolioList(ShellState& shell, int row);

// "Sort List": sorts the entries by name (SortEntriesByName) and saves. The
// list is left without a selection; the navigation cursor keeps its index.
void SortPortfolio(AppState& app, Ui& ui, FilePanelView& files);

// The Shell sort by the text after the first "***", compared by character code
// (every capital before every small letter), gaps n/2, n/4, ..., 1. Not
// stable: entries with equal names may change places.
void SortEntriesByName(std::vector<std::string>& entries);

}  // namespace tide
