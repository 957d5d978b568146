// Reading and updating the files the program owns.
#include "io/owned_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "io/file_bytes.h"
#include "io/output_file.h"
#include "io/unique_fd.h"

namespace tide {
namespace {

// 16 MB shifted right by 20 gives 16, so the text reads "larger than 16 MB".
std::string TooLargeText() { return "larger than " + std::to_string(kMostOwnedFileBytes >> 20) + " MB"; }

}  // namespace

OwnedFileRead ReadOwnedFile(const std::string& path) {
  OwnedFileRead read;
  struct stat info{};
  // If stat fails for another reason (EACCES, ELOOP), the code falls through to the read, and that
  // read reports the reason.
  if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) {
    // A dangling link is a file that cannot be read, not a first start.
    struct stat link{};
    // Only when lstat also fails is the file missing: exists stays false and readable stays true.
    if (::lstat(path.c_str(), &link) != 0) return read;
  }
  read.exists = true;
  std::string failure;
  const std::optional<FileHead> head = ReadFileHead(path, kMostOwnedFileBytes, {}, &failure);
  // A file that fills the limit and still has more bytes counts as too large, and none of its
  // bytes are kept.
  if (!head || head->cut) {
    read.readable = false;
    read.failure = head ? TooLargeText() : failure;
    return read;
  }
  read.bytes = head->bytes;
  return read;
}

OwnedFileUpdate UpdateOwnedFile(const std::string& path, const OwnedFileChange& change) {
  OwnedFileUpdate update;
  const std::string lockPath = path + ".lock";
  // Because of O_NOFOLLOW, a lock path that is a symbolic link fails to open and is reported as
  // "cannot be locked". The lock file is left in place afterwards.
  const UniqueFd lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
  int locked = -1;
  if (lock) {
    // Waits for the lock, retrying when a signal interrupts flock.
    do locked = ::flock(lock.get(), LOCK_EX);
    while (locked != 0 && errno == EINTR);
  }
  if (locked != 0) {
    update.ok = false;
    update.failure = std::string("cannot be locked (") + lockPath + ": " + std::strerror(errno) + ")";
    return update;
  }
  // The file is read only after the lock is held, so the change sees any earlier writer's result.
  // A missing file is readable here, and the change gets empty bytes with exists false.
  const OwnedFileRead current = ReadOwnedFile(path);
  if (!current.readable) {
    update.ok = false;
    update.failure = current.failure;
    return update;
  }
  update.read = true;
  update.content = current.bytes;
  const std::optional<std::string> changed = change(current);
  // Nothing to change: ok stays true and content is the file as it was read.
  if (!changed) return update;
  const WriteOutcome written = WriteOutputFile(path, *changed);
  if (!written.ok) {
    update.ok = false;
    update.failure = written.reason;
    return update;
  }
  update.content = *changed;
  return update;
}

}  // namespace tide
