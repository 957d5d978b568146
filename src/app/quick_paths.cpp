// The Quick Path list and QwkPath.DAT.
#include "app/quick_paths.h"

#include <filesystem>
#include <system_error>

#include "app/chart_hint.h"
#include "app/file_list.h"
#include "io/home_folder.h"
#include "import/quick_path_file.h"
#include "io/file_bytes.h"

namespace tide {
namespace {

std::string QuickPathFilePath(const AppState& app) {
  return HomeFilePath(app.shell.HomeFolder, kQuickPathFileName);
}

// A selection of -1 fails this test, so every caller treats "nothing selected" like a row out of
// range.
bool IsRow(const WizardState& wizard, int row) {
  return row >= 0 && row < static_cast<int>(wizard.QuickPaths.size());
}

// Only DataType and DataPath change; SecurityName and the other shell fields are left as they
// were.
void MakeCurrent(ShellState& shell, const std::string& entry) {
  shell.DataType = QuickPathType(entry);
  shell.DataPath = QuickPathFolder(entry);
}

}  // namespace

void ReadQuickPaths(AppState& app, Ui& ui) {
  const std::string path = QuickPathFilePath(app);
  WizardState& wizard = app.panels.wizard;
  const std::optional<std::string> bytes = ReadFileBytes(path);
  // Only a file that is not there is created: one that exists but cannot be
  // read is left alone rather than emptied.
  std::error_code error;
  // The error_code form of exists() is used, so a failing check reports false without throwing.
  if (!bytes && !std::filesystem::exists(path, error)) WriteFileAtomically(path, "");
  // A file that could not be read leaves the list empty, and so does the file just created.
  wizard.QuickPaths = bytes ? QuickPathFileEntries(*bytes) : std::vector<std::string>();
  // The selection is reset before the lists are shown, so all three lists come up with no row
  // selected.
  wizard.QuickPathSelected = -1;
  ShowQuickPathLists(app, ui);
  // At load time the first stored Quick Path becomes the current data type and folder.
  if (!wizard.QuickPaths.empty()) MakeCurrent(app.shell, wizard.QuickPaths.front());
}

void ShowQuickPathLists(const AppState& app, Ui& ui) {
  const WizardState& wizard = app.panels.wizard;
  std::vector<std::string> types, folders;
  // The three lists run in parallel: row k of each comes from entry k, so the single index
  // QuickPathSelected selects the same row in all three.
  for (const std::string& entry : wizard.QuickPaths) {
    types.push_back(QuickPathType(entry));
    folders.push_back(QuickPathFolder(entry));
  }
  ui.SetListItems(Control::QuickPathEntries, wizard.QuickPaths);
  ui.SetListItems(Control::QuickPathTypes, types);
  ui.SetListItems(Control::QuickPathPaths, folders);
  for (Control list : {Control::QuickPathEntries, Control::QuickPathTypes, Control::QuickPathPaths})
    ui.SetListSelection(list, wizard.QuickPathSelected);
}

void ApplyQuickPath(AppState& app, Ui& ui, const std::string& entry) {
  MakeCurrent(app.shell, entry);
  ShowDataFiles(app, ui);
}

void ClickQuickPathRow(AppState& app, Ui& ui, int row) {
  WizardState& wizard = app.panels.wizard;
  // A click outside the rows clears the selection; it does not keep the previous one.
  wizard.QuickPathSelected = IsRow(wizard, row) ? row : -1;
  for (Control list : {Control::QuickPathEntries, Control::QuickPathTypes, Control::QuickPathPaths})
    ui.SetListSelection(list, wizard.QuickPathSelected);
}

void OpenQuickPathRow(AppState& app, Ui& ui, int row) {
  const WizardState& wizard = app.panels.wizard;
  if (!IsRow(wizard, row)) return;
  const std::string entry = wizard.QuickPaths[static_cast<std::size_t>(row)];
  // The step-1 panel is hidden and the file panel shown before the folder's files are listed.
  ui.SetVisible(Control::WizardStep1, false);
  ui.SetVisible(Control::FilePanel, true);
  ApplyQuickPath(app, ui, entry);
}

// With no selection (-1) the row check in OpenQuickPathRow fails and nothing happens.
void SelectQuickPath(AppState& app, Ui& ui) { OpenQuickPathRow(app, ui, app.panels.wizard.QuickPathSelected); }

void DeleteQuickPath(AppState& app, Ui& ui) {
  WizardState& wizard = app.panels.wizard;
  if (!IsRow(wizard, wizard.QuickPathSelected)) return;
  wizard.QuickPaths.erase(wizard.QuickPaths.begin() + wizard.QuickPathSelected);
  wizard.QuickPathSelected = -1;
  // The lists are refreshed before saving, so the screen shows the deletion even when the save
  // fails.
  ShowQuickPathLists(app, ui);
  SaveQuickPaths(app, ui);
  ShowChartHint(app, ui);  // the last Quick Path gone, the hint names the wizard again
}

void AppendQuickPath(AppState& app, Ui& ui, const std::string& entry) {
  app.panels.wizard.QuickPaths.push_back(entry);
  ShowQuickPathLists(app, ui);
  SaveQuickPaths(app, ui);
}

bool SaveQuickPaths(const AppState& app, Ui& ui) {
  const std::string path = QuickPathFilePath(app);
  // On a failed write the message is shown and false is returned, but the in-memory list keeps its
  // change.
  if (WriteFileAtomically(path, QuickPathFileText(app.panels.wizard.QuickPaths))) return true;
  ui.ShowMessage("The Quick Paths could not be saved in " + path + ".", kQuickPathSaveFailureTitle);
  ui.SetCursor(Cursor::Default);
  return false;
}

}  // namespace tide
