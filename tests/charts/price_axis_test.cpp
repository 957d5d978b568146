// The price axis at any range and price: readable, on steps of 1, 2, 5, 10, ...
#include "charts/price_axis.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "charts/display_list_surface.h"

namespace tide {
namespace {

bool InOneTwoFiveSequence(long long step) {
  while (step % 10 == 0) step /= 10;
  return step == 1 || step == 2 || step == 5;
}

TEST(DrawPriceAxis, HoldsAtMostAHundredTicksAndTwentyLabelsAtAnyRange) {
  std::vector<int> ranges;
  for (int range = 2; range <= 1200; ++range) ranges.push_back(range);
  for (double range = 1201; range < 2147483647.0; range *= 1.7) ranges.push_back(static_cast<int>(range));
  ranges.push_back(2147483647);  // a span of garbage prices saturates here
  auto s = std::make_unique<AnalysisStore>();
  for (Single highestHigh : {500.0f, 12000.0f, 3e9f}) {
    s->HighestHigh = highestHigh;
    const long long baseTick = highestHigh > 999 ? 10 : 1;
    const long long baseLabel = highestHigh > 999 ? 100 : 10;  // the base of ranges above 50
    for (int range : ranges) {
      SCOPED_TRACE(testing::Message() << "HighestHigh " << highestHigh << ", range " << range);
      DisplayList list;
      DrawPriceAxis(*s, range, list.price);
      int ticks = 0, labels = 0;
      for (const std::string& op : list.ops) {
        ticks += op.starts_with("price line 960 ") ? 1 : 0;
        labels += op.starts_with("price text ") ? 1 : 0;
      }
      ASSERT_LE(ticks, 100);
      ASSERT_LE(labels, 20);
      const AxisSteps steps = PriceAxisSteps(range, highestHigh);
      ASSERT_TRUE(InOneTwoFiveSequence(steps.tick) && InOneTwoFiveSequence(steps.label));
      // A raised step is the least that fits: the one below it would not.
      if (range > 100 * baseTick) {
        ASSERT_GE(ticks, 39);
      }
      if (range > 50 && range > 20 * baseLabel) {
        ASSERT_GE(labels, 7);
      }
    }
  }
}

TEST(PriceAxisSteps, RiseOnlyWhereTheAxisWouldCrowd) {
  const struct {
    int range;
    Single highestHigh;
    long long tick, label;
  } cases[] = {
      {100, 150, 1, 10},          // the largest range whose steps stand as they are
      {101, 150, 2, 10},
      {200, 250, 2, 10},
      {201, 250, 5, 20},          // 100 ticks of 2 and 20 labels of 10 are exceeded together
      {1000, 12000, 10, 100},     // the ten-fold steps above 999 stand
      {1001, 12000, 20, 100},
      {2001, 12000, 50, 200},
      {10001, 12000, 200, 1000},  // 100 of 100 exceeded: 200, the next of the sequence
      {20, 12000, 10, 20},        // a range of 20 at 12,000: label step 2, ten-fold
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "range " << c.range << " at " << c.highestHigh);
    const AxisSteps steps = PriceAxisSteps(c.range, c.highestHigh);
    EXPECT_EQ(steps.tick, c.tick);
    EXPECT_EQ(steps.label, c.label);
  }
}

}  // namespace
}  // namespace tide
