// Whole-file reads and bounded reads.
#include "io/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "io/output_file.h"
#include "io/unique_fd.h"

namespace tide {

std::string FileErrorText(int error) {
  if (error == ENOENT) return "no such file";
  return std::strerror(error);
}

namespace {

// Opens a regular file for reading. A FIFO would block the open and a device
// is no file of ours: both are refused before anything is read from them.
UniqueFd OpenRegularFile(const std::string& path, std::string& failure) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd) {
    failure = FileErrorText(errno);
    return fd;
  }
  struct stat info{};
  if (::fstat(fd.get(), &info) != 0) {
    failure = FileErrorText(errno);
    return UniqueFd();
  }
  if (S_ISDIR(info.st_mode)) failure = "is a folder";
  else if (!S_ISREG(info.st_mode)) failure = "not a regular file";
  if (!failure.empty()) return UniqueFd();
  return fd;
}

// Reads up to size bytes into data; the count read, or -1 with errno set.
long ReadSome(int fd, char* data, std::size_t size) {
  while (true) {
    const ssize_t got = ::read(fd, data, size);
    if (got >= 0 || errno != EINTR) return static_cast<long>(got);
  }
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::string failure;
  const UniqueFd fd = OpenRegularFile(path, failure);
  if (!fd) return std::nullopt;
  std::string bytes;
  char block[65536];
  while (true) {
    const long got = ReadSome(fd.get(), block, sizeof block);
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    bytes.append(block, static_cast<std::size_t>(got));
  }
}

std::optional<FileHead> ReadFileHead(const std::string& path, std::size_t maxBytes, const UsableEnd& usableEnd,
                                     std::string* failure) {
  std::string why;
  const auto fail = [&](std::string reason) -> std::optional<FileHead> {
    if (failure != nullptr) *failure = std::move(reason);
    return std::nullopt;
  };
  const UniqueFd fd = OpenRegularFile(path, why);
  if (!fd) return fail(why);
  FileHead head;
  constexpr std::size_t kBlock = 65536;
  while (head.bytes.size() < maxBytes) {
    const std::size_t start = head.bytes.size();
    head.bytes.resize(start + std::min(kBlock, maxBytes - start));
    const long got = ReadSome(fd.get(), head.bytes.data() + start, head.bytes.size() - start);
    if (got < 0) return fail(FileErrorText(errno));
    head.bytes.resize(start + static_cast<std::size_t>(got));
    if (got == 0) return head;
    if (usableEnd) {
      if (const std::optional<std::size_t> end = usableEnd(std::string_view(head.bytes).substr(start))) {
        head.bytes.resize(start + std::min(*end, static_cast<std::size_t>(got)));
        return head;
      }
    }
  }
  // Full: one more byte tells whether the file goes on.
  char more = 0;
  const long got = ReadSome(fd.get(), &more, 1);
  if (got < 0) return fail(FileErrorText(errno));
  head.cut = got > 0;
  return head;
}

bool WriteFileAtomically(const std::string& path, std::string_view content) {
  return WriteOutputFile(path, content).ok;
}

}  // namespace tide
