// The shell's commands one at a time: a command that arrives while another
// runs (from one of its yields to the event loop) waits and runs after it,
// never inside it and never lost.
#pragma once

#include <deque>
#include <functional>

namespace tide {

class CommandQueue {
 public:
  // Runs command now when no command runs; otherwise queues it behind the
  // running one, which runs every queued command, in order, before it returns.
  void RunOrQueue(std::function<void()> command);
  bool Busy() const { return busy_; }
  int Pending() const { return static_cast<int>(pending_.size()); }

 private:
  std::deque<std::function<void()>> pending_;
  bool busy_ = false;
};

}  // namespace tide
