// QwkPath.DAT: one Quick Path per line, the 15-character data type, four
// blanks and the data directory; the first line is the default.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

constexpr std::size_t kQuickPathTypeLength = 15;
constexpr std::size_t kQuickPathFolderStart = 19;  // the type and its four blanks
constexpr std::size_t kQuickPathMinLength = 20;

// The entries of a QwkPath.DAT text in file order. A line ends at CR LF, a
// lone CR or a lone LF, and the last one also at the end of the text. A line
// shorter than 20 characters holds no directory and forms no entry: it is
// skipped, as are empty lines; every other line is kept as it stands.
std::vector<std::string> QuickPathFileEntries(std::string_view text);

// The file's text: every entry followed by CR LF.
std::string QuickPathFileText(const std::vector<std::string>& entries);

// The data type of an entry: its first 15 characters, blank-padded.
std::string QuickPathType(std::string_view entry);

// The directory of an entry: everything after its 19th character.
std::string QuickPathFolder(std::string_view entry);

}  // namespace tide
