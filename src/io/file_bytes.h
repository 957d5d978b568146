// Whole-file reads for tests and tools, and bounded reads for data files.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tide {

// The whole regular file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// The start of a data file: what a reader can use of it, read in bounded
// memory and time whatever the file's size (or its growth while it is read).
struct FileHead {
  std::string bytes;
  bool cut = false;  // the file went on past the most the reader would read
};

// Told each block of a file as it arrives; returns where in that block the
// part the reader can use ends (the bytes after it are not read), or nothing
// to read on.
using UsableEnd = std::function<std::optional<std::size_t>(std::string_view block)>;

// The first bytes of a regular file, at most maxBytes of them, and fewer when
// usableEnd finds the end of the usable part first. `cut` when maxBytes were
// read and the file holds more. Nothing when the file cannot be opened or
// read; failure, when given, then says why ("no such file", "is a folder",
// "Permission denied", ...). A FIFO or a device is never opened.
std::optional<FileHead> ReadFileHead(const std::string& path, std::size_t maxBytes, const UsableEnd& usableEnd = {},
                                     std::string* failure = nullptr);

// The bytes of a head that was read, or nothing.
inline std::optional<std::string_view> HeadBytes(const std::optional<FileHead>& head) {
  if (!head) return std::nullopt;
  return head->bytes;
}

// Why a file could not be opened or read, from the error number: the system's
// own words, except for a missing file, which is "no such file".
std::string FileErrorText(int error);

// Writes the whole content as WriteOutputFile does (io/output_file.h); false
// when it fails. For tools and tests that only need to know whether it worked.
bool WriteFileAtomically(const std::string& path, std::string_view content);

}  // namespace tide
