// Listing the data files of a directory for FileList.
#include "shell/file_list.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "import/data_formats.h"
#include "import/master_list.h"

namespace tide {
namespace {

// The cast to unsigned char keeps std::tolower defined for bytes above 127.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Glob match ignoring case, iterative with one backtrack point for the last "*".
bool GlobMatch(std::string_view name, std::string_view pattern) {
  // starP is the pattern position of the last '*' seen (npos while there is none), and starN is
  // the name position it was last tried from.
  std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star first matches nothing, and matching carries on after it.
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // After a mismatch, the last star takes one more character of the name, and matching resumes
      // just after it. For example, with "A1.DAT" and "*.dat" the star takes "A", then "A1", and
      // then ".dat" matches.
      p = starP + 1;
      n = ++starN;
    } else {
      // A mismatch with no star before it cannot be recovered.
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Trailing stars match nothing, so "ab" matches "ab*", but "ab" does not match "abc".
  return p == pattern.size();
}

// Only spaces are trimmed, and only from the end.
std::string RightTrimmed(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string(text.substr(0, end));
}

}  // namespace

bool MatchesFilePattern(std::string_view name, std::string_view pattern) {
  const std::string trimmed = RightTrimmed(pattern);
  // This is needed because GlobMatch would reject a name without a dot against "*.*".
  if (trimmed == "*.*") return true;
  // "*." means names that hold no dot at all.
  if (trimmed == "*.") return name.find('.') == std::string_view::npos;
  return GlobMatch(name, trimmed);
}

std::vector<std::string> ListDataFiles(const std::string& folder, std::string_view pattern) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code error;
  // An empty folder means the current directory. If opening fails, error is set and the loop never
  // runs, so the list is empty.
  fs::directory_iterator entries(folder.empty() ? "." : folder, error);
  // An error while advancing ends the listing, but the names found so far are kept.
  for (const fs::directory_iterator end; !error && entries != end; entries.increment(error)) {
    std::error_code typeError;
    // Directories are skipped, and so are entries whose type cannot be determined.
    if (!entries->is_regular_file(typeError)) continue;
    std::string name = entries->path().filename().string();
    if (MatchesFilePattern(name, pattern)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
  });
  return names;
}

// Trailing blanks of the folder are dropped, and "*.*" lets any regular file count.
bool FolderHoldsFiles(const std::string& folder) { return !ListDataFiles(RightTrimmed(folder), "*.*").empty(); }

void PointFileList(AppState& app, FilePanelView& files, const std::string& folder, const std::string& pattern) {
  FileListState& list = app.panels.fileList;
  // Folder and pattern are kept so that ClickFileList knows where the listed names live.
  list.Folder = folder;
  list.Pattern = pattern;
  list.Items = ListDataFiles(folder, pattern);
  files.SetFileList(list.Items);
}

void ShowDataFiles(AppState& app, Ui& ui, FilePanelView& files) {
  const ShellState& shell = app.shell;
  const std::string folder = RightTrimmed(shell.DataPath);
  const std::string type = shell.DataType;
  // Recorded before the format is checked, so an unknown type is stored while the list keeps its
  // old items.
  app.panels.fileList.DataType = type;
  const DataFormat* format = FormatOfDataType(type);
  if (format == nullptr) return;
  // MasterList is shown before FileList is filled, and it is filled last from the master file.
  if (format->master != MasterFile::None) files.Show(FilePart::MasterList, true);
  PointFileList(app, files, folder, FilePatternOf(*format, type));
  if (format->master != MasterFile::None) ReadMasterListOf(app, ui, files, format->master);
}

// A click names a security of the list on screen: its data type and folder
// are the list's, whatever a run or a Quick Path has made current since.
void ClickFileList(AppState& app, int index) {
  const FileListState& list = app.panels.fileList;
  if (index < 0 || index >= static_cast<int>(list.Items.size())) return;
  ShellState& shell = app.shell;
  // A list filled without a data type leaves the current DataType as it is.
  if (!list.DataType.empty()) shell.DataType = list.DataType;
  shell.DataPath = list.Folder;
  shell.SecurityName = list.Items[static_cast<std::size_t>(index)];
  shell.Current = LocationOf(shell);
}

void ClickMasterList(AppState& app, int index) {
  const FileListState& list = app.panels.fileList;
  ShellState& shell = app.shell;
  // The row is checked against the shell's master entries, not against FileList's items.
  if (index < 0 || index >= static_cast<int>(shell.MasterListItems.size())) return;
  // Type and folder come from the list only when it was filled for a type.
  if (!list.DataType.empty()) {
    shell.DataType = list.DataType;
    shell.DataPath = list.Folder;
  }
  // Current changes only when SelectMasterListEntry accepts the row.
  if (SelectMasterListEntry(shell, index)) shell.Current = LocationOf(shell);
}

}  // namespace tide
