// The Quick Path list and QwkPath.DAT.
#include "shell/quick_paths.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "shell/chart_hint.h"
#include "shell/file_list.h"
#include "io/home_folder.h"
#include "import/quick_path_file.h"
#include "io/owned_file.h"

namespace tide {
namespace {

std::string QuickPathFilePath(const AppState& app) {
  return HomeFilePath(app.shell.HomeFolder, kQuickPathFileName);
}

bool IsRow(const WizardState& wizard, int row) {
  return row >= 0 && row < static_cast<int>(wizard.QuickPaths.size());
}

void MakeCurrent(ShellState& shell, const std::string& entry) {
  shell.DataType = QuickPathType(entry);
  shell.DataPath = QuickPathFolder(entry);
}

// Changes QwkPath.DAT under its lock, on the entries read again from the file;
// the lists then show the file as it now stands. A file that cannot be read
// or written is reported and left as it was.
void UpdateQuickPaths(AppState& app, Ui& ui, SetupWizardView& view,
                      const std::function<bool(std::vector<std::string>&)>& change) {
  const std::string path = QuickPathFilePath(app);
  WizardState& wizard = app.panels.wizard;
  const OwnedFileUpdate update = UpdateOwnedFile(path, [&](const OwnedFileRead& current) -> std::optional<std::string> {
    std::vector<std::string> entries = QuickPathFileEntries(current.bytes);
    if (!change(entries)) return std::nullopt;
    return QuickPathFileText(entries);
  });
  if (update.read) wizard.QuickPaths = QuickPathFileEntries(update.content);
  wizard.QuickPathSelected = -1;
  ShowQuickPathLists(app, view);
  if (update.ok) return;
  ui.ShowMessage("The Quick Paths could not be saved in " + path + ".\n" + path + ": " + update.failure,
                 kQuickPathSaveFailureTitle);
  ui.SetCursor(Cursor::Default);
}

}  // namespace

void ReadQuickPaths(AppState& app, Ui& ui, SetupWizardView& view) {
  const std::string path = QuickPathFilePath(app);
  WizardState& wizard = app.panels.wizard;
  // Only a file that is not there is created: one that exists but cannot be
  // read is left alone rather than emptied.
  UpdateOwnedFile(path, [](const OwnedFileRead& current) -> std::optional<std::string> {
    if (current.exists) return std::nullopt;
    return std::string();
  });
  const OwnedFileRead read = ReadOwnedFile(path);
  wizard.QuickPaths = read.readable ? QuickPathFileEntries(read.bytes) : std::vector<std::string>();
  wizard.QuickPathSelected = -1;
  ShowQuickPathLists(app, view);
  if (!read.readable)
    ui.ShowMessage("The Quick Paths could not be read from " + path + ".\n" + path + ": " + read.failure,
                   kQuickPathSaveFailureTitle);
  if (!wizard.QuickPaths.empty()) MakeCurrent(app.shell, wizard.QuickPaths.front());
}

void ShowQuickPathLists(const AppState& app, SetupWizardView& view) {
  const WizardState& wizard = app.panels.wizard;
  std::vector<std::string> types, folders;
  for (const std::string& entry : wizard.QuickPaths) {
    types.push_back(QuickPathType(entry));
    folders.push_back(QuickPathFolder(entry));
  }
  view.SetListItems(WizardList::QuickPathTypes, types);
  view.SetListItems(WizardList::QuickPathPaths, folders);
  for (WizardList list : {WizardList::QuickPathTypes, WizardList::QuickPathPaths})
    view.SetListSelection(list, wizard.QuickPathSelected);
}

void ApplyQuickPath(AppState& app, Ui& ui, FilePanelView& files, const std::string& entry) {
  MakeCurrent(app.shell, entry);
  ShowDataFiles(app, ui, files);
}

void ClickQuickPathRow(AppState& app, SetupWizardView& view, int row) {
  WizardState& wizard = app.panels.wizard;
  wizard.QuickPathSelected = IsRow(wizard, row) ? row : -1;
  for (WizardList list : {WizardList::QuickPathTypes, WizardList::QuickPathPaths})
    view.SetListSelection(list, wizard.QuickPathSelected);
}

void OpenQuickPathRow(AppState& app, Ui& ui, SetupWizardView& view, FilePanelView& files, int row) {
  const WizardState& wizard = app.panels.wizard;
  if (!IsRow(wizard, row)) return;
  const std::string entry = wizard.QuickPaths[static_cast<std::size_t>(row)];
  view.ShowStep(1, false);
  files.Show(FilePart::Panel, true);
  ApplyQuickPath(app, ui, files, entry);
}

void SelectQuickPath(AppState& app, Ui& ui, SetupWizardView& view, FilePanelView& files) {
  OpenQuickPathRow(app, ui, view, files, app.panels.wizard.QuickPathSelected);
}

void DeleteQuickPath(AppState& app, Ui& ui, SetupWizardView& view, MainWindowView& window) {
  WizardState& wizard = app.panels.wizard;
  if (!IsRow(wizard, wizard.QuickPathSelected)) return;
  const auto selected = static_cast<std::size_t>(wizard.QuickPathSelected);
  const std::string shown = wizard.QuickPaths[selected];
  // The row from its place when the file still has it there, else its first copy.
  UpdateQuickPaths(app, ui, view, [&](std::vector<std::string>& entries) {
    auto doomed = selected < entries.size() && entries[selected] == shown
                      ? entries.begin() + static_cast<std::ptrdiff_t>(selected)
                      : std::find(entries.begin(), entries.end(), shown);
    if (doomed == entries.end()) return false;
    entries.erase(doomed);
    return true;
  });
  ShowChartHint(app, window);  // the last Quick Path gone, the hint names the wizard again
}

void AppendQuickPath(AppState& app, Ui& ui, SetupWizardView& view, const std::string& entry) {
  // A line break would end the line early: the folder could never load back.
  if (entry.find_first_of("\r\n") != std::string::npos) {
    ui.ShowMessage("A folder whose name holds a line break cannot be kept as a Quick Path.",
                   kQuickPathSaveFailureTitle);
    return;
  }
  UpdateQuickPaths(app, ui, view, [&entry](std::vector<std::string>& entries) {
    entries.push_back(entry);
    return true;
  });
}

}  // namespace tide
