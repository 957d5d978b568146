// A chart pane for Qt: records the drawing in pane units and replays it,
// scaled to any rectangle of pixels, whenever the pane is painted.
#pragma once

#include <QImage>
#include <QPen>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

#include "state/surface.h"

class QPainter;

namespace tide {

// The retained picture is a flat list of small fixed-size operations, not a
// QPicture: a QPicture serialises every call into a byte stream and decodes it
// again on each replay, while this list replays with no decoding and no heap
// allocation per operation (a QPen is made once per distinct pen, a text is
// converted once when drawn). A repaint replays the list; it never reruns the
// redraw. Two things keep the spectrum's 23,500 boxes cheap: a box of the
// colour of the box just below or above it in its column joins it, and on a
// raster device a run of boxes is filled into one layer and blended at once.
class QtPaneSurface final : public Surface {
 public:
  void Clear() override;
  void SetPen(int paletteIndex, PenStyle style, int width) override;
  void Line(float x1, float y1, float x2, float y2) override;
  void FilledBox(float x1, float y1, float x2, float y2, Rgb colour, int width) override;
  void Text(float left, float top, std::string_view text) override;
  void Show() override;

  // Paints what was shown up to the last Show on a white ground, the pane's
  // 0..1000 units stretched over target and everything clipped to it. Pen
  // widths are in pixels (0: one pixel) and the 8.25-point sans-serif text is
  // not scaled with the pane.
  void Paint(QPainter& painter, const QRect& target) const;

  // Called on every Show, so that a widget can schedule a repaint.
  void SetShowCallback(std::function<void()> onShow);

 private:
  enum class OpKind : std::uint8_t { Pen, Line, Box, Text };
  struct Op {
    OpKind kind;
    std::uint8_t penWidth;  // Box: the outline's width in pixels
    std::uint32_t value;    // Pen: index into pens_; Box: QRgb; Text: index into texts_
    float x1, y1, x2, y2;   // pane units; Text uses x1, y1
  };

  // The op of a pen change is recorded only when a line or text needs it.
  void FlushPen();
  // The pixels a box covers when the pane is painted at target.
  static QRect BoxPixels(const Op& box, const QRect& target);
  // Paints the boxes ops_[first, end).
  void PaintBoxes(QPainter& painter, const QRect& target, std::size_t first, std::size_t end) const;

  struct PenKey {
    int paletteIndex;
    PenStyle style;
    int width;
    friend bool operator==(const PenKey&, const PenKey&) = default;
  };

  std::vector<Op> ops_;
  std::vector<PenKey> penKeys_;  // every distinct pen set so far (a handful),
  std::vector<QPen> pens_;       // and its QPen
  std::vector<QString> texts_;
  std::size_t shownOps_ = 0;
  int penIndex_ = -1;          // pens_ index of the pen in force, -1 before SetPen
  int recordedPenIndex_ = -1;  // the pen the recorded ops end with
  std::function<void()> onShow_;
  mutable QImage layer_;  // kept between paints, so a repaint allocates nothing
};

}  // namespace tide
