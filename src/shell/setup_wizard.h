// The setup wizard's steps: step 1 chooses a stored Quick Path (see
// quick_paths.h), steps 2 to 4 make a new one from a data type, a drive and a
// directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/master_list.h"
#include "state/app_state.h"

namespace tide {

struct Views;
class MainWindowView;

// The title of the wizard's messages.
constexpr const char* kSetupWizardTitle = "Setup Wizard";

// The wizard's lists: step 1's two Quick Path columns, step 3's drives and
// step 4's directories.
enum class WizardList { QuickPathTypes, QuickPathPaths, DriveList, DirectoryList };

// The four steps on screen.
class SetupWizardView {
 public:
  virtual ~SetupWizardView() = default;
  // Step 1 to 4, each a panel of its own.
  virtual void ShowStep(int step, bool shown) = 0;
  virtual void SetListItems(WizardList list, const std::vector<std::string>& items) = 0;
  // The selected row (-1: none).
  virtual void SetListSelection(WizardList list, int row) = 0;
  // Step 2: the data-type strip's current tab, and an extension option
  // (0 "* . *", 1..6 ASC, CSV, DAY, DOC, PRN, TXT) checked or not.
  virtual void SetDataTypeTab(int tab) = 0;
  virtual void SetExtensionChecked(int extension, bool checked) = 0;
  // Step 4: the folder shown in the folder box.
  virtual void SetFolderText(std::string_view folder) = 0;
};

// The tabs of step 2's data-type strip, one per data format, and each one's caption.
int DataTypeTabCount();
std::string_view DataTypeTabCaption(int tab);

// Whether a Quick Path exists: "Files" then lists its files.
bool HasQuickPath(const AppState& app);

// "Setup Wizard": shows step 1 in place of the other panels of the middle,
// and FileList instead of MasterList.
void OpenSetupWizard(AppState& app, Ui& ui, Views& views);

// "Next" on step 1, 2 or 3. Step 1 shows step 2 with the data type of the
// files in the start folder chosen; step 2 sets DataType from the tab and,
// for ASCII, the extension option, and shows the drives with the start
// folder's chosen; step 3 opens the directory list on the start folder when
// its drive is the one chosen, else on the chosen drive.
void WizardStepNext(AppState& app, SetupWizardView& view, int step);

// Where the wizard's folder steps start: the folder of the Quick Path in
// force (DataPath when it is a Quick Path's folder, else the first Quick
// Path's), else the user's home folder, else the program's; never the root.
// A folder that is not there is passed over.
std::string WizardStartFolder(const AppState& app);

// Step 2's tab and extension option (-1: none).
struct DataTypeChoice {
  int tab = 0;
  int extension = -1;
  friend bool operator==(const DataTypeChoice&, const DataTypeChoice&) = default;
};

// The step-2 choice that the files of folder suggest: typeInForce when the
// folder holds files of it; else a master file's type (MetaStock for
// "Master", CSI for "QMaster"); else the type most of the folder's data files
// are of, a .csv file told by its first line. Nothing without data files.
std::optional<DataTypeChoice> DataTypeChoiceForFolder(const std::string& folder, const std::string& typeInForce);

// "Exit" on step 1 to 4: hides that step; nothing is stored.
void WizardStepExit(AppState& app, SetupWizardView& view, int step);

// Step 2: the tab strip's current tab (0..8) and the extension option chosen
// (0 "* . *", 1..6 ASC, CSV, DAY, DOC, PRN, TXT).
void SelectDataTypeTab(AppState& app, int tab);
void SelectExtension(AppState& app, int extension);

// The DataType step 2 gives for a tab and an extension option (-1: none).
std::string DataTypeForTab(int tab, int extension);

// Step 3: a row of the drive list chosen.
void ChooseDrive(AppState& app, int row);

// Step 4: a double-click on a row of the directory list opens that directory.
void OpenDirectoryRow(AppState& app, SetupWizardView& view, int row);

// Step 4: the folder typed in the folder box (absolute, "~" for the user's
// home, or within the folder open) opened in the directory list. A folder
// that is not there is reported and the list stays: false.
bool OpenTypedFolder(AppState& app, Ui& ui, SetupWizardView& view, std::string_view typed);

// "Finish" on step 4: the new Quick Path from DataType and the directory
// list's path, appended and saved, its files listed, and the chart hint put
// in step with it.
void FinishSetupWizard(AppState& app, Ui& ui, SetupWizardView& view, FilePanelView& files, MainWindowView& window);
// "Finish" with the folder box as the user left it: a folder typed there and
// not yet opened is opened first; one that is not there stores nothing.
void FinishSetupWizard(AppState& app, Ui& ui, SetupWizardView& view, FilePanelView& files, MainWindowView& window,
                       std::string_view typedFolder);

// The drive list: the root, the user's home folder, then the mount points of
// real devices in a /proc/mounts text (not the system's own file systems),
// each once.
std::vector<std::string> DrivesFromMounts(std::string_view mounts, const std::string& userHome);

// The directory list for path: the root and each folder down to path, then
// path's subfolders, indented two blanks a level; hidden folders last.
std::vector<DirectoryRow> DirectoryRowsFor(const std::string& path);

}  // namespace tide
