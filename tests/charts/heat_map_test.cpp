// The spectrum heat map: cell colours, cell places and what lies on top.
#include "charts/heat_map.h"

#include <gtest/gtest.h>

#include "charts/chart_fixture.h"

namespace tide {
namespace {

TEST(SpectrumColour, YellowThroughRedToBlackWithHalvesToEven) {
  const struct {
    float v;
    Rgb colour;
  } cases[] = {
      {0, {255, 255, 0}},  {5, {255, 128, 0}},  // 127.5 goes to even 128
      {10, {255, 0, 0}},   {15, {128, 0, 0}},   // 127.5 again
      {20, {0, 0, 0}},     {2.5f, {255, 191, 0}},  // 191.25
      {-5, {255, 255, 0}}, {25, {0, 0, 0}},      // outside the engine's range: held to 0..255
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(SpectrumColour(c.v), c.colour);
  }
}

TEST(DrawSpectrum, TwentyFiveCellsPerShownBarThenTheCycleLineAndGrid) {
  ChartFixture f;
  f.LoadBars(200);
  f.s.Spectrum[200][2] = 20;
  f.s.Spectrum[200][50] = 5;
  f.Redraw();  // spacing 8: bars 200 down to 91
  const std::vector<std::string> boxes = f.Ops("cycle box");
  ASSERT_EQ(boxes.size(), 110u * 25);
  EXPECT_EQ(boxes.front(), "cycle box 854 940 862 980 0 0 0 8");   // bar 200, periods 1 to 3
  EXPECT_EQ(boxes[24], "cycle box 854 -20 862 20 255 128 0 8");   // periods 49 to 51, past the top
  EXPECT_EQ(boxes[25], "cycle box 846 940 854 980 255 255 0 8");  // bar 199: not analysed, yellow

  // After the cells: the dominant cycle line, the grid and the month lines, then show.
  std::size_t last = 0;
  for (std::size_t k = 0; k < f.list.ops.size(); ++k)
    if (f.list.ops[k].starts_with("cycle box")) last = k;
  const std::vector<std::string> after(f.list.ops.begin() + static_cast<long>(last) + 1, f.list.ops.end());
  EXPECT_EQ(after.front(), "cycle line 854 600 862 600 10 solid 2");
  EXPECT_EQ(after[110], "cycle line 0 200 862 200 8 dotted 1");
  EXPECT_EQ(after.back(), "cycle show");
  EXPECT_EQ(after.size(), 110u + 4 + 5 + 1);  // months change at bars 101, 121, ..., 181

  f.app->settings.SpectrumOn = 0;
  f.Redraw();
  EXPECT_TRUE(f.Ops("cycle box").empty());
}

}  // namespace
}  // namespace tide
