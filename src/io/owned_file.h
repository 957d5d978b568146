// The program's own files (Setup.DAT, QwkPath.DAT, Portfolo.DAT): read whole,
// changed under a lock and written as a whole, never overwritten when they
// could not be read.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tide {

// Larger than any file of ours the user could have made: refused unread.
constexpr std::size_t kMostOwnedFileBytes = std::size_t{16} << 20;

struct OwnedFileRead {
  bool exists = false;  // false: there is no file of that name (a first start)
  bool readable = true;  // false: it exists but could not be read; see failure
  std::string bytes;
  std::string failure;  // "Permission denied", "is a folder", "larger than 16 MB", ...
};

// Reads the whole file. A missing file reads as existing = false with no
// bytes; one that is there but cannot be read whole gives readable = false.
OwnedFileRead ReadOwnedFile(const std::string& path);

// What a change makes of the file as it stands: the new content, or nothing
// to leave it as it is.
using OwnedFileChange = std::function<std::optional<std::string>(const OwnedFileRead& current)>;

struct OwnedFileUpdate {
  bool ok = true;
  bool read = false;    // the file could be read: content is what it now holds
  std::string content;  // the file as it now stands (after the change, or before a failed one)
  std::string failure;  // why it failed: the file could not be locked, read or written
};

// Read-change-write under an advisory lock (flock on NAME.lock beside the
// file), so that two programs never lose each other's changes: the file is
// read again under the lock, changed, and written as WriteOutputFile writes.
// A file that exists but cannot be read is left alone and the change is not made.
OwnedFileUpdate UpdateOwnedFile(const std::string& path, const OwnedFileChange& change);

}  // namespace tide
