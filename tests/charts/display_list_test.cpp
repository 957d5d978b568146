// The display list's lines, as `tide98 render --ops` writes them.
#include "charts/display_list_surface.h"

#include <gtest/gtest.h>

namespace tide {
namespace {

TEST(DisplayList, WritesEveryCallWithThePenInForce) {
  DisplayList list;
  list.date.Clear();
  list.price.SetPen(3, PenStyle::Dashed, 0);
  list.price.Line(862, -2, 0.1f, 1e-7f);
  list.sine.SetPen(8, PenStyle::Dotted, 1);
  list.sine.Text(950, 476, "  100");
  list.price.Text(-0.5f, 12.25f, " a \"b\" ");  // the pen of the price pane, not the sine pane's
  list.cycle.FilledBox(942, 940, 950, 980, {255, 128, 0}, 8);
  list.cycle.Line(1, 2, 3, 4);  // a pane nobody set a pen on: black, solid, 1
  list.phase.Show();
  EXPECT_EQ(list.ops, (std::vector<std::string>{
                          "date clear",
                          "price line 862 -2 0.1 1e-07 3 dashed 0",
                          "sine text 950 476 8 \"  100\"",
                          "price text -0.5 12.25 3 \" a \"b\" \"",
                          "cycle box 942 940 950 980 255 128 0 8",
                          "cycle line 1 2 3 4 0 solid 1",
                          "phase show",
                      }));
}

}  // namespace
}  // namespace tide
