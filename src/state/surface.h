// A chart pane as the charts see it: a retained drawing in pane units (x 0..1000
// left to right, y 0..1000 top to bottom), free of any toolkit.
#pragma once

#include <string_view>

namespace tide {

// The five panes, top to bottom.
enum class Pane { Date, Price, Sine, Phase, Cycle };
constexpr int kPaneCount = 5;

enum class PenStyle { Solid, Dashed, Dotted };

// A colour as red, green and blue, each 0..255.
struct Rgb {
  int red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

class Surface {
 public:
  virtual ~Surface() = default;
  // Starts a new, empty picture.
  virtual void Clear() = 0;
  // The pen of the lines and texts that follow: a palette index 0..15, a
  // style and a width in pixels (0: the thinnest line).
  virtual void SetPen(int paletteIndex, PenStyle style, int width) = 0;
  virtual void Line(float x1, float y1, float x2, float y2) = 0;
  // A rectangle filled with colour, outlined by a pen of that colour and width.
  virtual void FilledBox(float x1, float y1, float x2, float y2, Rgb colour, int width) = 0;
  // A text with its top-left corner at (left, top), in the pen's colour.
  virtual void Text(float left, float top, std::string_view text) = 0;
  // Makes everything drawn so far visible.
  virtual void Show() = 0;
};

// A surface that draws nothing: the charts' logic without a picture.
class NullSurface final : public Surface {
 public:
  void Clear() override {}
  void SetPen(int, PenStyle, int) override {}
  void Line(float, float, float, float) override {}
  void FilledBox(float, float, float, float, Rgb, int) override {}
  void Text(float, float, std::string_view) override {}
  void Show() override {}
};

}  // namespace tide
