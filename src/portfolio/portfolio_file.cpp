// Reading and writing Portfolo.DAT.
#include "portfolio/portfolio_file.h"

#include <optional>

#include "io/home_folder.h"
#include "portfolio/portfolio_entry.h"
#include "io/owned_file.h"

namespace tide {

std::vector<std::string> PortfolioFileEntries(std::string_view text) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (start < text.size()) {
    // A lone CR, a lone LF or the first character of a CR LF ends the line; the text's end ends
    // the last line.
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // Empty lines and lines without the marker are dropped here, so every record can be unpacked.
    if (line.find(kPortfolioMarker) != std::string_view::npos) entries.emplace_back(line);
    start = end + 1;
    // A CR directly followed by LF counts as one break. In "A***x\r\n\r\nB***y" this gives the
    // entries "A***x" and "B***y"; the empty line between them is skipped.
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
  }
  return entries;
}

std::string PortfolioFileText(const std::vector<std::string>& entries) {
  std::size_t size = 0;
  // Two bytes per entry for CR LF make the reservation exact.
  for (const std::string& entry : entries) size += entry.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& entry : entries) text.append(entry).append("\r\n");
  return text;
}

std::string_view EntryNameView(std::string_view entry) {
  const std::size_t marker = entry.find(kPortfolioMarker);
  // Without the marker the name is empty.
  if (marker == std::string_view::npos) return {};
  return entry.substr(marker + kPortfolioMarker.size());
}

std::string EntryName(std::string_view entry) { return std::string(EntryNameView(entry)); }

std::string PortfolioFilePath(const ShellState& shell) { return HomeFilePath(shell.HomeFolder, kPortfolioFileName); }

namespace {

// The lists from the file's text.
void FillLists(ShellState& shell, std::string_view text) {
  shell.PortfolioRecords = PortfolioFileEntries(text);
  shell.PortfolioList.clear();
  // PortfolioList[i] is always the name of PortfolioRecords[i]; deletion and the runs index both
  // lists by the same row.
  for (const std::string& entry : shell.PortfolioRecords) shell.PortfolioList.push_back(EntryName(entry));
}

void ReportUnreadable(Ui& ui, const std::string& path, const std::string& cause) {
  ui.ShowMessage("The portfolio could not be read from " + path + ".\n" + path + ": " + cause,
                 kPortfolioFileErrorTitle);
}

}  // namespace

void LoadPortfolio(AppState& app, Ui& ui, FilePanelView& files) {
  // A first start: the empty file, without a word. One that exists is never
  // replaced here.
  UpdateOwnedFile(PortfolioFilePath(app.shell),
                  [](const OwnedFileRead& current) -> std::optional<std::string> {
                    // An existing file is left untouched, whatever it holds. Only a missing one is
                    // written, as the empty text.
                    if (current.exists) return std::nullopt;
                    return std::string();
                  });
  ReadPortfolio(app, ui, files);
}

bool ReadPortfolio(AppState& app, Ui& ui, FilePanelView& files) {
  ShellState& shell = app.shell;
  // The lists and the selection are cleared first, so an unreadable file leaves them empty rather
  // than stale.
  shell.PortfolioList.clear();
  shell.PortfolioRecords.clear();
  shell.PortfolioListSelected = -1;
  const std::string path = PortfolioFilePath(shell);
  const OwnedFileRead read = ReadOwnedFile(path);
  if (read.readable) FillLists(shell, read.bytes);
  // The emptied or refilled list reaches the screen before any message box opens.
  ShowPortfolioList(shell, files);
  if (!read.readable) ReportUnreadable(ui, path, read.failure);
  return read.readable;
}

bool UpdatePortfolio(AppState& app, Ui& ui, FilePanelView& files, const PortfolioChange& change) {
  ShellState& shell = app.shell;
  const std::string path = PortfolioFilePath(shell);
  const OwnedFileUpdate update = UpdateOwnedFile(path, [&](const OwnedFileRead& current) -> std::optional<std::string> {
    // The entries come from the file's current bytes, not from the lists in memory. A change
    // returning false makes the lambda return nullopt, and the file is not rewritten.
    std::vector<std::string> entries = PortfolioFileEntries(current.bytes);
    if (!change(entries)) return std::nullopt;
    return PortfolioFileText(entries);
  });
  // The list shows the file as it stands, changed or not; an unreadable file
  // leaves the lists as they were.
  if (update.read) FillLists(shell, update.content);
  ShowPortfolioList(shell, files);
  if (!update.ok) ui.ShowMessage(PortfolioSaveFailureText(path, update.failure), kPortfolioFileErrorTitle);
  return update.ok;
}

void ShowPortfolioList(const ShellState& shell, FilePanelView& files) {
  // The selection is passed along with the list; -1 shows no row selected.
  files.SetPortfolioList(shell.PortfolioList, shell.PortfolioListSelected);
}

std::string PortfolioSaveFailureText(const std::string& path, const std::string& cause) {
  return "The portfolio could not be saved to " + path + ".\n" + path + ": " + cause;
}

}  // namespace tide
