// A surface that records the display list: one text line per drawing call,
// the language of the chart tests and of `tide98 render --ops`.
#pragma once

#include <string>
#include <vector>

#include "charts/chart_panes.h"
#include "state/surface.h"

namespace tide {

// Lines, each without its "\n":
//   PANE clear
//   PANE line X1 Y1 X2 Y2 COLOUR STYLE WIDTH     (the pen in force)
//   PANE box X1 Y1 X2 Y2 R G B WIDTH
//   PANE text X Y COLOUR "TEXT"
//   PANE show
// Numbers in the shortest form that reads back to the same float; STYLE is
// solid, dashed or dotted. Pen changes are not lines of their own.
class DisplayListSurface final : public Surface {
 public:
  // Several surfaces may share one list, so that the order across panes is kept.
  DisplayListSurface(Pane pane, std::vector<std::string>& ops);

  void Clear() override;
  void SetPen(int paletteIndex, PenStyle style, int width) override;
  void Line(float x1, float y1, float x2, float y2) override;
  void FilledBox(float x1, float y1, float x2, float y2, Rgb colour, int width) override;
  void Text(float left, float top, std::string_view text) override;
  void Show() override;

 private:
  std::string name_;
  std::vector<std::string>& ops_;
  int colour_ = 0;
  PenStyle style_ = PenStyle::Solid;
  int width_ = 1;
};

// Five surfaces, one per pane, writing into one list.
struct DisplayList {
  std::vector<std::string> ops;
  DisplayListSurface date{Pane::Date, ops}, price{Pane::Price, ops}, sine{Pane::Sine, ops},
      phase{Pane::Phase, ops}, cycle{Pane::Cycle, ops};
  ChartPanes Panes() { return ChartPanes{{&date, &price, &sine, &phase, &cycle}}; }
};

}  // namespace tide
