// Work run in a child process: as this user, or as an unprivileged one, so
// that a test can see what a user without the right to read a file meets.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace tide {

// The child's exit status: 0 when work returned true, 1 when false.
inline int InChildProcess(const std::function<bool()>& work) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(work() ? 0 : 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether files of mode 000 keep this user out: not so for root, which the
// child then leaves for the user "nobody" (65534) where the system has one.
inline bool CanRunUnprivileged() { return ::geteuid() != 0 || ::getpwuid(65534) != nullptr; }

inline int AsUnprivilegedUser(const std::function<bool()>& work) {
  return InChildProcess([&] {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
      return false;
    return work();
  });
}

}  // namespace tide
