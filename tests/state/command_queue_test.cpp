// Commands run one at a time, in the order they arrive.
#include "state/command_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tide {
namespace {

// The outer command finishes before any queued command runs. "fourth", queued by "second", runs
// after "third", which was already waiting: the order is first in, first out, not nested.
TEST(CommandQueue, CommandsArrivingDuringACommandRunAfterItInOrder) {
  CommandQueue queue;
  std::vector<std::string> log;
  queue.RunOrQueue([&] {
    log.push_back("first begins");
    queue.RunOrQueue([&] {
      log.push_back("second");
      queue.RunOrQueue([&] { log.push_back("fourth"); });
    });
    queue.RunOrQueue([&] { log.push_back("third"); });
    log.push_back("first ends");
  });
  EXPECT_EQ(log, (std::vector<std::string>{"first begins", "first ends", "second", "third", "fourth"}));
  EXPECT_FALSE(queue.Busy());
  EXPECT_EQ(queue.Pending(), 0);
  // Once the queue is drained, a new command runs at once rather than being queued.
  queue.RunOrQueue([&] { log.push_back("later"); });
  EXPECT_EQ(log.back(), "later");
}

}  // namespace
}  // namespace tide
