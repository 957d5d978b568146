// Reading and writing Portfolo.DAT.
#include "portfolio/portfolio_file.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "io/home_folder.h"
#include "portfolio/portfolio_entry.h"
#include "io/file_bytes.h"

namespace tide {

std::vector<std::string> PortfolioFileEntries(std::string_view text) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    if (line.find(kPortfolioMarker) != std::string_view::npos) entries.emplace_back(line);
    start = end + 1;
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
  }
  return entries;
}

std::string PortfolioFileText(const std::vector<std::string>& entries) {
  std::size_t size = 0;
  for (const std::string& entry : entries) size += entry.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& entry : entries) text.append(entry).append("\r\n");
  return text;
}

std::string_view EntryNameView(std::string_view entry) {
  const std::size_t marker = entry.find(kPortfolioMarker);
  if (marker == std::string_view::npos) return {};
  return entry.substr(marker + kPortfolioMarker.size());
}

std::string EntryName(std::string_view entry) { return std::string(EntryNameView(entry)); }

std::string PortfolioFilePath(const ShellState& shell) { return HomeFilePath(shell.HomeFolder, kPortfolioFileName); }

void LoadPortfolio(AppState& app, Ui& ui) {
  ShellState& shell = app.shell;
  shell.PortfolioList.clear();
  shell.PortfolioRecords.clear();
  shell.PortfolioListSelected = -1;
  const std::string path = PortfolioFilePath(shell);
  const std::optional<std::string> text = ReadFileBytes(path);
  std::error_code error;
  if (!text && !std::filesystem::exists(path, error) && !error) {
    // A first start: the empty file, without a word. One that exists but cannot
    // be read is never replaced here.
    WriteFileAtomically(path, "");
  }
  if (text) {
    shell.PortfolioRecords = PortfolioFileEntries(*text);
    for (const std::string& entry : shell.PortfolioRecords) shell.PortfolioList.push_back(EntryName(entry));
  }
  ShowPortfolioList(shell, ui);
}

bool SavePortfolio(const AppState& app, Ui& ui) {
  const ShellState& shell = app.shell;
  // Items 0 to (the count of PortfolioList) - 1; the two lists always agree.
  const std::size_t count = std::min(shell.PortfolioList.size(), shell.PortfolioRecords.size());
  const std::vector<std::string> entries(shell.PortfolioRecords.begin(),
                                         shell.PortfolioRecords.begin() + static_cast<std::ptrdiff_t>(count));
  const std::string path = PortfolioFilePath(shell);
  if (WriteFileAtomically(path, PortfolioFileText(entries))) return true;
  ui.ShowMessage(PortfolioSaveFailureText(path), kPortfolioFileErrorTitle);
  return false;
}

void ShowPortfolioList(const ShellState& shell, Ui& ui) {
  ui.SetPortfolioList(shell.PortfolioList, shell.PortfolioListSelected);
}

std::string PortfolioSaveFailureText(const std::string& path) {
  return "The portfolio could not be saved to " + path + ".";
}

}  // namespace tide
