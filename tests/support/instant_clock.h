// A clock for the splash that moves only when slept on, so that start-up
// does not wait its three seconds.
#pragma once

#include <chrono>

#include "shell/start_up.h"

namespace tide {

class InstantClock final : public MonotonicClock {
 public:
  std::chrono::steady_clock::time_point Now() override { return now_; }
  void Sleep(std::chrono::steady_clock::duration duration) override { now_ += duration; }

 private:
  std::chrono::steady_clock::time_point now_{};
};

}  // namespace tide
