// The display list: one text line per drawing call.
#include "charts/display_list_surface.h"

#include <charconv>

namespace tide {
namespace {

// The shortest text that reads back to the same float.
std::string Number(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

const char* StyleName(PenStyle style) {
  switch (style) {
    case PenStyle::Dashed: return "dashed";
    case PenStyle::Dotted: return "dotted";
    case PenStyle::Solid: break;
  }
  return "solid";
}

}  // namespace

DisplayListSurface::DisplayListSurface(Pane pane, std::vector<std::string>& ops) : name_(PaneName(pane)), ops_(ops) {}

void DisplayListSurface::Clear() { ops_.push_back(name_ + " clear"); }

void DisplayListSurface::SetPen(int paletteIndex, PenStyle style, int width) {
  colour_ = paletteIndex;
  style_ = style;
  width_ = width;
}

void DisplayListSurface::Line(float x1, float y1, float x2, float y2) {
  ops_.push_back(name_ + " line " + Number(x1) + ' ' + Number(y1) + ' ' + Number(x2) + ' ' + Number(y2) + ' ' +
                 std::to_string(colour_) + ' ' + StyleName(style_) + ' ' + std::to_string(width_));
}

void DisplayListSurface::FilledBox(float x1, float y1, float x2, float y2, Rgb colour, int width) {
  ops_.push_back(name_ + " box " + Number(x1) + ' ' + Number(y1) + ' ' + Number(x2) + ' ' + Number(y2) + ' ' +
                 std::to_string(colour.red) + ' ' + std::to_string(colour.green) + ' ' +
                 std::to_string(colour.blue) + ' ' + std::to_string(width));
}

void DisplayListSurface::Text(float left, float top, std::string_view text) {
  ops_.push_back(name_ + " text " + Number(left) + ' ' + Number(top) + ' ' + std::to_string(colour_) + " \"" +
                 std::string(text) + '"');
}

void DisplayListSurface::Show() { ops_.push_back(name_ + " show"); }

}  // namespace tide
