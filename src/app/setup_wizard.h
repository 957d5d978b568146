// The setup wizard's steps: step 1 chooses a stored Quick Path (see
// quick_paths.h), steps 2 to 4 make a new one from a data type, a drive and a
// directory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/app_state.h"

namespace tide {

// The tabs of step 2's data-type strip, each with its caption.
constexpr int kDataTypeTabCount = 9;
inline constexpr const char* kDataTypeTabCaptions[kDataTypeTabCount] = {
    "ASCII", "CompuTrac", "CSI", "Ensign", "FutureSource", "MetaStock", "TechTools", "Worden TC2000", "Dated CSV",
};

// Whether a Quick Path exists: "Files" then lists its files.
bool HasQuickPath(const AppState& app);

// "Setup Wizard": shows step 1 in place of the other panels of the middle,
// and FileList instead of MasterList.
void OpenSetupWizard(AppState& app, Ui& ui);

// "Next" on step 1, 2 or 3. Step 2 sets DataType from the tab and, for ASCII,
// the extension option; step 3 opens the directory list on the chosen drive.
void WizardStepNext(AppState& app, Ui& ui, int step);

// "Exit" on step 1 to 4: hides that step; nothing is stored.
void WizardStepExit(AppState& app, Ui& ui, int step);

// Step 2: the tab strip's current tab (0..8) and the extension option chosen
// (0 "* . *", 1..6 ASC, CSV, DAY, DOC, PRN, TXT).
void SelectDataTypeTab(AppState& app, Ui& ui, int tab);
void SelectExtension(AppState& app, Ui& ui, int extension);

// The DataType step 2 gives for a tab and an extension option (-1: none).
std::string DataTypeForTab(int tab, int extension);

// Step 3: a row of the drive list chosen.
void ChooseDrive(AppState& app, Ui& ui, int row);

// Step 4: a double-click on a row of the directory list opens that directory.
void OpenDirectoryRow(AppState& app, Ui& ui, int row);

// "Finish" on step 4: the new Quick Path from DataType and the directory
// list's path, appended and saved, and its files listed.
void FinishSetupWizard(AppState& app, Ui& ui);

// The drive list: the root, the user's home folder, then the mount points of
// real devices in a /proc/mounts text (not the system's own file systems),
// each once.
std::vector<std::string> DrivesFromMounts(std::string_view mounts, const std::string& userHome);

// The directory list for path: the root and each folder down to path, then
// path's subfolders, indented two blanks a level; hidden folders last.
std::vector<DirectoryRow> DirectoryRowsFor(const std::string& path);

}  // namespace tide
