// Whole-file writes through an exclusive temporary file and a rename.
#include "io/output_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

#include "io/unique_fd.h"

namespace tide {
namespace {

WriteOutcome Failure(int error) { return {false, std::strerror(error)}; }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Writes all of content; false with errno set on the first failure.
bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t put = ::write(fd, content.data(), content.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (put == 0) errno = EIO;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

WriteOutcome WriteDirectly(int fd, std::string_view content) {
  // What the program printed before comes first.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  if (!WriteAll(fd, content)) return Failure(errno);
  return {};
}

// Temporaries of one file share the prefix ".NAME.tmp-" in its folder.
std::string TemporaryPrefix(const std::string& target) { return "." + NameOf(target) + ".tmp-"; }

// A writer holds a lock on its temporary for as long as it writes: one that
// can be locked belongs to nobody alive any more.
void RemoveAbandonedTemporaries(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string prefix = TemporaryPrefix(target);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> abandoned;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string path = folder + "/" + name;
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) abandoned.push_back(path);
  }
  ::closedir(dir);
  for (const std::string& path : abandoned) ::unlink(path.c_str());
}

// The mode a new file gets: that of the file it replaces, else 0666 less the umask.
mode_t ModeFor(const std::string& target) {
  struct stat info{};
  if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

WriteOutcome WriteThroughTemporary(const std::string& target, std::string_view content) {
  RemoveAbandonedTemporaries(target);
  std::string temporary = FolderOf(target) + "/" + TemporaryPrefix(target) + "XXXXXX";
  // mkostemp creates the name exclusively (O_EXCL): a planted link is never followed.
  UniqueFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!fd) return Failure(errno);
  ::flock(fd.get(), LOCK_EX);
  const auto fail = [&](int error) {
    ::unlink(temporary.c_str());
    return Failure(error);
  };
  if (::fchmod(fd.get(), ModeFor(target)) != 0) return fail(errno);
  if (!WriteAll(fd.get(), content)) return fail(errno);
  if (::fsync(fd.get()) != 0) return fail(errno);
  // The rename comes while the lock is held, so no cleaner takes the file first.
  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
  if (fd.Close() != 0) return Failure(errno);
  // The new name on disk too; a folder that cannot be synced changes nothing.
  const UniqueFd folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) ::fsync(folder.get());
  return {};
}

// The descriptor a path of the standard streams names (/dev/stdout,
// /dev/fd/N, /proc/self/fd/N), or -1. Such a path is written through the
// descriptor this process already has: opening it again would start at the
// beginning of a file the shell opened, over what was printed before.
int DescriptorNamed(const std::string& path) {
  if (path == "/dev/stdout") return STDOUT_FILENO;
  if (path == "/dev/stderr") return STDERR_FILENO;
  for (const char* prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    const std::string_view start(prefix);
    if (path.compare(0, start.size(), start) != 0) continue;
    const std::string digits = path.substr(start.size());
    if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(digits);
  }
  return -1;
}

}  // namespace

std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info{};
    // A link into /proc names no path to rename over (pipe:[1234]).
    if (current.rfind("/proc/", 0) == 0) return current;
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::vector<char> target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4095) + 1);
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return current;
    const std::string link(target.data(), static_cast<std::size_t>(length));
    current = link.front() == '/' ? link : FolderOf(current) + "/" + link;
  }
  return current;
}

WriteOutcome WriteOutputFile(const std::string& path, std::string_view content) {
  if (path.empty()) return Failure(ENOENT);
  if (path == "-") return WriteDirectly(STDOUT_FILENO, content);
  if (const int fd = DescriptorNamed(path); fd >= 0) return WriteDirectly(fd, content);
  struct stat info{};
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return Failure(EISDIR);
    if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) {
      const UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
      if (!fd) return Failure(errno);
      return WriteDirectly(fd.get(), content);
    }
  }
  const std::string target = FollowLinks(path);
  // Anything else under /proc or /dev is written where it is, never replaced.
  if (target.rfind("/proc/", 0) == 0 || target.rfind("/dev/", 0) == 0) {
    const UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd) return Failure(errno);
    return WriteDirectly(fd.get(), content);
  }
  return WriteThroughTemporary(target, content);
}

}  // namespace tide
