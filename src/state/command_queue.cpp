// Running the shell's commands one at a time.
#include "state/command_queue.h"

#include <utility>

namespace tide {

void CommandQueue::RunOrQueue(std::function<void()> command) {
  pending_.push_back(std::move(command));
  if (busy_) return;
  busy_ = true;
  // A command may queue others from its yields; they run here, after it.
  while (!pending_.empty()) {
    std::function<void()> next = std::move(pending_.front());
    pending_.pop_front();
    next();
  }
  busy_ = false;
}

}  // namespace tide
