// The display list: one text line per drawing call.
#include "charts/display_list_surface.h"

#include <charconv>
#include <initializer_list>
#include <utility>

namespace tide {
namespace {

// Appends a blank and the shortest text that reads back to the same value.
template <class Number>
void Append(std::string& line, Number value) {
  // Thirty-two characters hold the shortest text of any float or int, so result.ptr marks the end
  // of what was written.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  line += ' ';
  line.append(buffer, result.ptr);
}

// Solid falls out of the switch to the final return, so a value outside the three named styles
// also reads "solid".
const char* StyleName(PenStyle style) {
  switch (style) {
    case PenStyle::Dashed: return "dashed";
    case PenStyle::Dotted: return "dotted";
    case PenStyle::Solid: break;
  }
  return "solid";
}

}  // namespace

// Every line starts with the pane's name. The list is held by reference, so it must outlive the
// surface.
DisplayListSurface::DisplayListSurface(Pane pane, std::vector<std::string>& ops) : name_(PaneName(pane)), ops_(ops) {}

void DisplayListSurface::Clear() { ops_.push_back(name_ + " clear"); }

// Only stored: Line writes all three values and Text writes the colour of the last SetPen.
void DisplayListSurface::SetPen(int paletteIndex, PenStyle style, int width) {
  colour_ = paletteIndex;
  style_ = style;
  width_ = width;
}

void DisplayListSurface::Line(float x1, float y1, float x2, float y2) {
  std::string line = name_ + " line";
  for (float value : {x1, y1, x2, y2}) Append(line, value);
  Append(line, colour_);
  line += ' ';
  line += StyleName(style_);
  Append(line, width_);
  ops_.push_back(std::move(line));
}

// The box carries its own RGB colour and width and ignores the pen, e.g. "cycle box 0 940 10 980
// 255 128 0 8".
void DisplayListSurface::FilledBox(float x1, float y1, float x2, float y2, Rgb colour, int width) {
  std::string line = name_ + " box";
  for (float value : {x1, y1, x2, y2}) Append(line, value);
  for (int value : {colour.red, colour.green, colour.blue, width}) Append(line, value);
  ops_.push_back(std::move(line));
}

// The text goes between quotes exactly as given; the pen's style and width are not written.
void DisplayListSurface::Text(float left, float top, std::string_view text) {
  std::string line = name_ + " text";
  Append(line, left);
  Append(line, top);
  Append(line, colour_);
  line += " \"";
  line += text;
  line += '"';
  ops_.push_back(std::move(line));
}

void DisplayListSurface::Show() { ops_.push_back(name_ + " show"); }

}  // namespace tide
