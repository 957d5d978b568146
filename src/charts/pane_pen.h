// The pen of one pane as the drawing code changes it: colour, style and width
// kept together, so that changing the colour alone keeps the style and width.
#pragma once

#include "state/surface.h"

namespace tide {

struct Pen {
  int colour = 0;  // palette index
  PenStyle style = PenStyle::Solid;
  int width = 1;
};

// Every change reaches the surface as the whole pen.
class PanePen {
 public:
  PanePen(Surface& surface, Pen pen) : surface_(surface) { Set(pen); }

  void Set(Pen pen) {
    pen_ = pen;
    surface_.SetPen(pen.colour, pen.style, pen.width);
  }
  void SetColour(int colour) { Set({colour, pen_.style, pen_.width}); }
  // Style and width change, the colour stays.
  void SetStyle(PenStyle style, int width) { Set({pen_.colour, style, width}); }

 private:
  Surface& surface_;
  Pen pen_;
};

}  // namespace tide
