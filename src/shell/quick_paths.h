// The Quick Path list of the setup wizard's first step: reading QwkPath.DAT at
// start-up, choosing, deleting and adding entries, and making one current.
#pragma once

#include <string>

#include "import/master_list.h"
#include "shell/setup_wizard.h"
#include "shell/window_layout.h"
#include "state/app_state.h"

namespace tide {

constexpr const char* kQuickPathSaveFailureTitle = "Quick Path File Error";

// Start-up: creates an empty QwkPath.DAT when there is none, fills the Quick
// Path lists from it, and makes the first entry's data type and directory
// current (without listing its files).
void ReadQuickPaths(AppState& app, Ui& ui, SetupWizardView& view);

// Shows the type column and the path column, row by row, and the selected row
// in both.
void ShowQuickPathLists(const AppState& app, SetupWizardView& view);

// ApplyQuickPath: DataType := the entry's first 15 characters, DataPath := the
// entry without its first 19, then FileList (or MasterList) by DataType.
void ApplyQuickPath(AppState& app, Ui& ui, FilePanelView& files, const std::string& entry);

// A click on a row of either column: that row is selected in both. A row the
// list does not have clears the selection.
void ClickQuickPathRow(AppState& app, SetupWizardView& view, int row);

// A double-click on a row: hides step 1, shows FilePanel and applies the row.
void OpenQuickPathRow(AppState& app, Ui& ui, SetupWizardView& view, FilePanelView& files, int row);

// "Select": the selected row as a double-click would; nothing without one.
void SelectQuickPath(AppState& app, Ui& ui, SetupWizardView& view, FilePanelView& files);

// "Delete": removes the selected row from QwkPath.DAT (read again under its
// lock, since another program may have changed it) and shows the lists as
// the file now stands, and the chart hint in step with them; nothing without
// a selected row.
void DeleteQuickPath(AppState& app, Ui& ui, SetupWizardView& view, MainWindowView& window);

// Appends an entry to QwkPath.DAT in the same way (Finish). A folder the file
// cannot hold (a line break in its name) is refused with a message.
void AppendQuickPath(AppState& app, Ui& ui, SetupWizardView& view, const std::string& entry);

}  // namespace tide
