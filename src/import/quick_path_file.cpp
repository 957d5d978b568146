// Parsing and writing QwkPath.DAT.
#include "import/quick_path_file.h"

namespace tide {

std::vector<std::string> QuickPathFileEntries(std::string_view text) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    const std::string_view line = text.substr(start, end - start);
    if (line.size() >= kQuickPathMinLength) entries.emplace_back(line);
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return entries;
}

std::string QuickPathFileText(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text += entry + "\r\n";
  return text;
}

std::string QuickPathType(std::string_view entry) {
  std::string type(entry.substr(0, kQuickPathTypeLength));
  type.resize(kQuickPathTypeLength, ' ');
  return type;
}

std::string QuickPathFolder(std::string_view entry) {
  return entry.size() > kQuickPathFolderStart ? std::string(entry.substr(kQuickPathFolderStart)) : std::string();
}

}  // namespace tide
