// Steps 2 to 4 of the setup wizard, and the wizard's buttons.
#include "shell/setup_wizard.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "shell/chart_hint.h"
#include "import/format_guess.h"
#include "shell/file_list.h"
#include "shell/quick_paths.h"
#include "shell/views.h"
#include "shell/window_layout.h"
#include "import/data_formats.h"
#include "import/quick_path_file.h"
#include "io/file_bytes.h"

namespace tide {
namespace {

namespace fs = std::filesystem;

// Each code is three characters, "*  " standing for all files; the index order matches the
// Extension enum and the view's options 0..6, and ChoiceForType matches these codes against the
// last three characters of a data type.
constexpr const char* kExtensionCodes[] = {"*  ", "ASC", "CSV", "DAY", "DOC", "PRN", "TXT"};
// Must equal the length of kExtensionCodes; DataTypeForTab, SelectExtension and ChoiceForType
// bound extension indexes by it.
constexpr int kExtensionCount = 7;
// The extension options with a name here.
enum Extension { kAllExtension, kAscExtension, kCsvExtension, kDayExtension, kDocExtension, kPrnExtension, kTxtExtension };

// The tab of the format --type names.
int TabOf(std::string_view cliName) { return FormatNamed(cliName)->tab; }

// substr clamps to the text, so a prefix longer than the text compares unequal instead of
// throwing.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// /proc/mounts writes a blank in a path as \040 (and a tab, newline and
// backslash likewise in octal).
std::string DecodeMountPath(std::string_view field) {
  // Only a backslash followed by three digits is decoded: "/media/u/My\040Disk" gives 0*64+4*8+0 =
  // 32, a blank, so "/media/u/My Disk"; a shorter backslash sequence is copied as it stands.
  std::string path;
  for (std::size_t k = 0; k < field.size(); ++k) {
    if (field[k] == '\\' && k + 3 < field.size() && std::isdigit(static_cast<unsigned char>(field[k + 1])) && std::isdigit(static_cast<unsigned char>(field[k + 2])) &&
        std::isdigit(static_cast<unsigned char>(field[k + 3]))) {
      path += static_cast<char>((field[k + 1] - '0') * 64 + (field[k + 2] - '0') * 8 + (field[k + 3] - '0'));
      // Together with the loop's ++k, this skips the backslash and its three digits.
      k += 3;
    } else {
      path += field[k];
    }
  }
  return path;
}

// Mount points of the system rather than of the user's data.
bool IsSystemMount(const std::string& path) {
  // Checked before the system list so removable media under /run/media stay drives although /run
  // is a system prefix.
  if (StartsWith(path, "/run/media/")) return false;
  // The added "/" keeps a sibling such as "/devdata" from matching "/dev".
  for (const std::string_view system : {"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/etc", "/var/lib"})
    if (path == system || StartsWith(path, std::string(system) + "/")) return true;
  return false;
}

// The loop runs while start <= size, so the empty text gives one empty part and a trailing
// separator gives a last empty part: "/a/b" splits into "", "a", "b".
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The directory list's form of a path: absolute, no "." or "..", no trailing
// "/" but on the root.
std::string NormalFolder(const std::string& path) {
  // Empty becomes the root; a relative path gets a leading "/" and is not resolved against the
  // working folder; the trailing "/" that lexically_normal keeps is stripped: "a/./b/" gives
  // "/a/b".
  std::string normal = fs::path(path.empty() ? "/" : path).lexically_normal().string();
  if (normal.empty() || normal[0] != '/') normal = "/" + normal;
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  // The error_code overload reports an unreadable or missing path as false instead of throwing.
  return !path.empty() && fs::is_directory(path, error);
}

std::string UserHome() {
  const char* home = std::getenv("HOME");
  // An unset HOME gives the empty string, which IsFolder rejects, so WizardStartFolder passes over
  // it.
  return home != nullptr ? home : "";
}

// The step-2 choice a data type stands for, or nothing for no known type.
std::optional<DataTypeChoice> ChoiceForType(const std::string& type) {
  const DataFormat* format = FormatOfDataType(type);
  // The length check runs before substr, so a shorter type can never take the last three
  // characters.
  if (format == nullptr || type.size() != kDataTypeLength) return std::nullopt;
  if (format->tab == TabOf("ascii")) {
    // For the ASCII tab the extension is the type's last three characters; a code not in
    // kExtensionCodes still chooses the tab, with no option (-1).
    const std::string code = type.substr(kDataTypeLength - 3);
    for (int k = 0; k < kExtensionCount; ++k)
      if (code == kExtensionCodes[k]) return DataTypeChoice{format->tab, k};
    return DataTypeChoice{format->tab, -1};
  }
  // Other tabs take the type only when it is exactly the format's own DataTypeOf text.
  if (type == DataTypeOf(*format)) return DataTypeChoice{format->tab, -1};
  return std::nullopt;
}

std::string PatternFor(const DataTypeChoice& choice) {
  // FormatOfTab is dereferenced, so the choice's tab must name a format; extension -1 falls back
  // to the all-files code in DataTypeForTab.
  return FilePatternOf(*FormatOfTab(choice.tab), DataTypeForTab(choice.tab, choice.extension));
}

// Step 2 shows the choice: its tab, and its option alone selected.
void ShowDataTypeChoice(const WizardState& wizard, SetupWizardView& view) {
  view.SetDataTypeTab(wizard.DataTypeTab);
  // Only the chosen option is checked; extension -1 unchecks all seven.
  for (int k = 0; k < kExtensionCount; ++k) view.SetExtensionChecked(k, k == wizard.ExtensionSelected);
}

// The drive of the list that holds folder: the longest that leads to it.
int DriveHolding(const std::vector<std::string>& drives, const std::string& folder) {
  int found = -1;
  std::size_t longest = 0;
  for (std::size_t k = 0; k < drives.size(); ++k) {
    const std::string& drive = drives[k];
    // Matching drive + "/" keeps "/mnt/a" from holding "/mnt/ab"; "/" holds every folder.
    const bool holds = drive == "/" || folder == drive || StartsWith(folder, drive + "/");
    // The longest holder wins: of {"/", "/home/u", "/home/u/data"}, "/home/u/data/x" gives 2; of
    // equal lengths the first stays; no holder gives -1.
    if (holds && (found < 0 || drive.size() > longest)) {
      found = static_cast<int>(k);
      longest = drive.size();
    }
  }
  return found;
}

void ShowDirectoryList(AppState& app, SetupWizardView& view) {
  WizardState& wizard = app.panels.wizard;
  // The rows are kept in the wizard so OpenDirectoryRow can turn a list row back into a path.
  wizard.DirectoryRows = DirectoryRowsFor(wizard.DirectoryPath);
  std::vector<std::string> texts;
  int current = -1;
  for (std::size_t k = 0; k < wizard.DirectoryRows.size(); ++k) {
    texts.push_back(wizard.DirectoryRows[k].text);
    // DirectoryPath is the last ancestor row, so the match needs it in NormalFolder form;
    // otherwise nothing is selected (-1).
    if (wizard.DirectoryRows[k].path == wizard.DirectoryPath) current = static_cast<int>(k);
  }
  view.SetListItems(WizardList::DirectoryList, texts);
  view.SetListSelection(WizardList::DirectoryList, current);
  view.SetFolderText(wizard.DirectoryPath);
}

void ShowDriveList(AppState& app, SetupWizardView& view) {
  WizardState& wizard = app.panels.wizard;
  const char* home = std::getenv("HOME");
  // A missing /proc/mounts gives an empty text, leaving only the root and the home folder.
  const std::optional<std::string> mounts = ReadFileBytes("/proc/mounts");
  std::vector<std::string> drives = DrivesFromMounts(mounts ? *mounts : "", home != nullptr ? home : "");
  // Bind mounts of single files (a container's /etc/hosts) are no drives.
  std::erase_if(drives, [](const std::string& drive) {
    std::error_code error;
    return !fs::is_directory(drive, error);
  });
  // The root can still be dropped by the check above, so the list is never left empty.
  if (drives.empty()) drives.push_back("/");
  wizard.Drives = drives;
  // A start folder on no listed drive selects the first drive.
  wizard.DriveSelected = std::max(0, DriveHolding(drives, WizardStartFolder(app)));
  view.SetListItems(WizardList::DriveList, wizard.Drives);
  view.SetListSelection(WizardList::DriveList, wizard.DriveSelected);
}

}  // namespace

bool HasQuickPath(const AppState& app) {
  const std::vector<std::string>& quickPaths = app.panels.wizard.QuickPaths;
  // An empty first entry counts as no Quick Path.
  return !quickPaths.empty() && !quickPaths.front().empty();
}

void OpenSetupWizard(AppState& app, Ui& /*ui*/, Views& views) {
  ShowMiddlePanel(app.panels, views, MiddlePanel::SetupWizard);
  views.files.Show(FilePart::MasterList, false);
  views.files.Show(FilePart::FileList, true);
}

int DataTypeTabCount() { return static_cast<int>(DataFormats().size()); }

std::string_view DataTypeTabCaption(int tab) {
  const DataFormat* format = FormatOfTab(tab);
  return format != nullptr ? format->caption : std::string_view();
}

std::string DataTypeForTab(int tab, int extension) {
  const DataFormat* format = FormatOfTab(tab);
  // An unknown tab falls back to tab 0; an out-of-range extension falls back to the all-files
  // code.
  if (format == nullptr) format = FormatOfTab(0);
  // No extension chosen lists every file: a list of the files without one
  // would leave a new user an empty list.
  const bool chosen = extension >= 0 && extension < kExtensionCount;
  return DataTypeOf(*format, kExtensionCodes[chosen ? extension : kAllExtension]);
}

void WizardStepNext(AppState& app, SetupWizardView& view, int step) {
  WizardState& wizard = app.panels.wizard;
  switch (step) {
    case 1:
      // With no choice found, step 2 keeps the tab and option from the last visit.
      if (const auto choice = DataTypeChoiceForFolder(WizardStartFolder(app), app.shell.DataType)) {
        wizard.DataTypeTab = choice->tab;
        wizard.ExtensionSelected = choice->extension;
      }
      ShowDataTypeChoice(wizard, view);
      view.ShowStep(1, false);
      view.ShowStep(2, true);
      break;
    case 2:
      view.ShowStep(2, false);
      view.ShowStep(3, true);
      // DataType is set before the drives are listed and stays set even if the wizard is left
      // later.
      app.shell.DataType = DataTypeForTab(wizard.DataTypeTab, wizard.ExtensionSelected);
      ShowDriveList(app, view);
      break;
    case 3: {
      const bool chosen = wizard.DriveSelected >= 0 && wizard.DriveSelected < static_cast<int>(wizard.Drives.size());
      const std::string start = WizardStartFolder(app);
      // With drives {"/", "/home/u"} and start "/home/u/prices", choosing drive 1 opens
      // "/home/u/prices", choosing drive 0 opens "/".
      if (chosen && DriveHolding(wizard.Drives, start) == wizard.DriveSelected)
        wizard.DirectoryPath = NormalFolder(start);
      else
        wizard.DirectoryPath = NormalFolder(chosen ? wizard.Drives[static_cast<std::size_t>(wizard.DriveSelected)] : "/");
      ShowDirectoryList(app, view);
      view.ShowStep(3, false);
      view.ShowStep(4, true);
      break;
    }
    default: break;
  }
}

void WizardStepExit(AppState& /*app*/, SetupWizardView& view, int step) {
  // Steps outside 1..4 are ignored.
  if (step >= 1 && step <= 4) view.ShowStep(step, false);
}

void SelectDataTypeTab(AppState& app, int tab) {
  // An unknown tab, or an out-of-range extension or row in the next two functions, leaves the
  // selection unchanged.
  if (FormatOfTab(tab) != nullptr) app.panels.wizard.DataTypeTab = tab;
}

void SelectExtension(AppState& app, int extension) {
  if (extension >= 0 && extension < kExtensionCount) app.panels.wizard.ExtensionSelected = extension;
}

void ChooseDrive(AppState& app, int row) {
  WizardState& wizard = app.panels.wizard;
  if (row >= 0 && row < static_cast<int>(wizard.Drives.size())) wizard.DriveSelected = row;
}

void OpenDirectoryRow(AppState& app, SetupWizardView& view, int row) {
  WizardState& wizard = app.panels.wizard;
  // Rows index the list from the last ShowDirectoryList; other rows are ignored.
  if (row < 0 || row >= static_cast<int>(wizard.DirectoryRows.size())) return;
  wizard.DirectoryPath = wizard.DirectoryRows[static_cast<std::size_t>(row)].path;
  ShowDirectoryList(app, view);
}

std::string WizardStartFolder(const AppState& app) {
  const std::vector<std::string>& quickPaths = app.panels.wizard.QuickPaths;
  const std::string& current = app.shell.DataPath;
  const bool currentIsQuickPath = std::any_of(quickPaths.begin(), quickPaths.end(), [&current](const std::string& entry) {
    // Compared in normal form, so DataPath "/data/" matches a Quick Path folder "/data".
    return !current.empty() && NormalFolder(QuickPathFolder(entry)) == NormalFolder(current);
  });
  std::vector<std::string> candidates;
  if (currentIsQuickPath) candidates.push_back(current);
  if (!quickPaths.empty()) candidates.push_back(QuickPathFolder(quickPaths.front()));
  candidates.push_back(UserHome());
  candidates.push_back(app.shell.HomeFolder);
  for (const std::string& candidate : candidates)
    if (IsFolder(candidate) && NormalFolder(candidate) != "/") return NormalFolder(candidate);
  // This last fallback is not checked as a folder.
  return NormalFolder(app.shell.HomeFolder);
}

std::optional<DataTypeChoice> DataTypeChoiceForFolder(const std::string& folder, const std::string& typeInForce) {
  const std::vector<std::string> files = ListDataFiles(folder, "*.*");
  const auto count = [&files](const std::string& pattern) {
    return std::count_if(files.begin(), files.end(), [&](const std::string& name) { return MatchesFilePattern(name, pattern); });
  };
  // The type in force wins only if some file of the folder matches its pattern.
  if (const auto inForce = ChoiceForType(typeInForce); inForce && count(PatternFor(*inForce)) > 0) return inForce;
  if (count("Master") > 0) return DataTypeChoice{TabOf("metastock"), -1};
  if (count("QMaster") > 0) return DataTypeChoice{TabOf("csi"), -1};
  // A folder holds one kind of .csv file: its first tells which.
  const auto firstCsv = std::find_if(files.begin(), files.end(), [](const std::string& name) { return MatchesFilePattern(name, "*.csv"); });
  const bool datedCsv = firstCsv != files.end() && IsDatedCsvFile(NormalFolder(folder) + "/" + *firstCsv);
  const int ascii = TabOf("ascii");
  const DataTypeChoice candidates[] = {
      datedCsv ? DataTypeChoice{TabOf("csv"), -1} : DataTypeChoice{ascii, kCsvExtension},
      {TabOf("ensign"), -1},  {TabOf("futuresource"), -1}, {TabOf("techtools"), -1}, {TabOf("worden"), -1},
      {ascii, kAscExtension}, {ascii, kDayExtension},       {ascii, kDocExtension},   {ascii, kPrnExtension},
      {ascii, kTxtExtension},
  };
  std::optional<DataTypeChoice> best;
  std::ptrdiff_t most = 0;
  for (const DataTypeChoice& candidate : candidates) {
    const std::ptrdiff_t found = count(PatternFor(candidate));
    // Strictly greater, so a tie goes to the earlier candidate (5 .prn and 5 .txt files give PRN)
    // and counts of zero give nothing.
    if (found > most) {
      best = candidate;
      most = found;
    }
  }
  return best;
}

bool OpenTypedFolder(AppState& app, Ui& ui, SetupWizardView& view, std::string_view typed) {
  WizardState& wizard = app.panels.wizard;
  const std::size_t first = typed.find_first_not_of(' ');
  // Only blanks are trimmed; the second argument is the trimmed span's length.
  std::string path(first == std::string_view::npos ? "" : typed.substr(first, typed.find_last_not_of(' ') - first + 1));
  // "~/data" becomes HOME followed by "/data".
  if (path == "~" || StartsWith(path, "~/")) path = UserHome() + path.substr(1);
  // A relative name is taken within the folder open: "prices" under "/home/u" gives
  // "/home/u/prices".
  if (!path.empty() && path[0] != '/') path = NormalFolder(wizard.DirectoryPath) + "/" + path;
  if (!IsFolder(path)) {
    // The message repeats the text as typed; an empty box also ends here.
    ui.ShowMessage("The folder " + std::string(typed) + " was not found.", kSetupWizardTitle);
    ui.SetCursor(Cursor::Default);
    return false;
  }
  wizard.DirectoryPath = NormalFolder(path);
  ShowDirectoryList(app, view);
  return true;
}

void FinishSetupWizard(AppState& app, Ui& ui, SetupWizardView& view, FilePanelView& files, MainWindowView& window,
                       std::string_view typedFolder) {
  // An empty box, or the folder open, leaves the folder open.
  const bool typed = typedFolder.find_first_not_of(' ') != std::string_view::npos &&
                     NormalFolder(std::string(typedFolder)) != app.panels.wizard.DirectoryPath;
  if (typed && !OpenTypedFolder(app, ui, view, typedFolder)) return;
  FinishSetupWizard(app, ui, view, files, window);
}

void FinishSetupWizard(AppState& app, Ui& ui, SetupWizardView& view, FilePanelView& files, MainWindowView& window) {
  view.ShowStep(4, false);
  files.Show(FilePart::Panel, true);
  ShellState& shell = app.shell;
  // DataPath must be set before the Quick Path is appended and the files listed, since both use
  // the new folder.
  shell.DataPath = app.panels.wizard.DirectoryPath;
  AppendQuickPath(app, ui, view, shell.DataType + "    " + shell.DataPath);
  ShowDataFiles(app, ui, files);
  ShowChartHint(app, window);
}

std::vector<std::string> DrivesFromMounts(std::string_view mounts, const std::string& userHome) {
  std::vector<std::string> drives = {"/"};
  auto add = [&drives](const std::string& drive) {
    // Only absolute paths are added, and each path once by exact text, so the root stays first and
    // the home folder second.
    if (!drive.empty() && drive[0] == '/' && std::find(drives.begin(), drives.end(), drive) == drives.end())
      drives.push_back(drive);
  };
  if (!userHome.empty()) add(NormalFolder(userHome));
  for (const std::string& line : Split(mounts, '\n')) {
    const std::vector<std::string> fields = Split(line, ' ');
    // Only lines whose device starts with "/dev/" count, which skips proc, tmpfs and other virtual
    // file systems.
    if (fields.size() < 2 || !StartsWith(fields[0], "/dev/")) continue;
    // "/dev/sdb1 /media/u/My\040Disk ext4" gives "/media/u/My Disk"; "/dev/sda2 /boot" is then
    // dropped as a system mount.
    const std::string point = DecodeMountPath(fields[1]);
    if (!IsSystemMount(point)) add(NormalFolder(point));
  }
  return drives;
}

std::vector<DirectoryRow> DirectoryRowsFor(const std::string& path) {
  const std::string folder = NormalFolder(path);
  std::vector<DirectoryRow> rows = {{"/", "/"}};
  std::string walked;
  std::size_t depth = 0;
  for (const std::string& part : Split(folder, '/')) {
    if (part.empty()) continue;
    walked += "/" + part;
    ++depth;
    // For "/home/u": "/", "  home" for "/home", "    u" for "/home/u"; its subfolders follow at
    // six blanks.
    rows.push_back({std::string(2 * depth, ' ') + part, walked});
  }
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  // An unreadable folder or a failed step ends the listing, leaving the ancestor rows alone.
  for (const fs::directory_iterator end; !error && entries != end; entries.increment(error)) {
    std::error_code typeError;
    // An entry whose type cannot be read counts as no directory.
    if (entries->is_directory(typeError)) names.push_back(entries->path().filename().string());
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const bool hiddenA = a[0] == '.', hiddenB = b[0] == '.';
    if (hiddenA != hiddenB) return hiddenB;
    // Dot names sort after the others; names equal but for case keep a case-sensitive order.
    return LowerCase(a) < LowerCase(b) || (LowerCase(a) == LowerCase(b) && a < b);
  });
  // The root gets "/" alone, so a child's path never starts with "//".
  const std::string prefix = folder == "/" ? "/" : folder + "/";
  for (const std::string& name : names) rows.push_back({std::string(2 * (depth + 1), ' ') + name, prefix + name});
  return rows;
}

}  // namespace tide
