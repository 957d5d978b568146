// The retained Qt chart pane: recording and replay.
#include "platform/qt_pane_surface.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPaintEngine>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

#include "state/palette.h"

namespace tide {
namespace {

// Widths beyond this are not a chart line any more; they are drawn at it.
constexpr int kMaxPenWidth = 64;

int LimitedWidth(int width) { return std::clamp(width, 0, kMaxPenWidth); }

// A point with no place (not a number, infinite) cannot be drawn; far-off
// points are brought in to where whole pixels still count them.
constexpr float kFarUnits = 1e5f;

bool Finite(float a, float b, float c, float d) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

float Near(float units) { return std::clamp(units, -kFarUnits, kFarUnits); }

Qt::PenStyle QtStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Dashed: return Qt::DashLine;
    case PenStyle::Dotted: return Qt::DotLine;
    case PenStyle::Solid: break;
  }
  return Qt::SolidLine;
}

// A cosmetic pen: its width is in pixels whatever the pane's size; 0 is Qt's
// one-pixel line too.
QPen MakePen(int paletteIndex, PenStyle style, int width) {
  const Rgb rgb = PaletteColor(paletteIndex);
  QPen pen(QColor(rgb.red, rgb.green, rgb.blue));
  pen.setStyle(QtStyle(style));
  pen.setWidth(width);
  pen.setCosmetic(true);
  return pen;
}

QFont PaneFont() {
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8.25);
  return font;
}

}  // namespace

void QtPaneSurface::Clear() {
  ops_.clear();  // keeps the capacity: the next redraw records without reallocating
  texts_.clear();
  shownOps_ = 0;
  recordedPenIndex_ = -1;
}

void QtPaneSurface::SetPen(int paletteIndex, PenStyle style, int width) {
  const bool inPalette = paletteIndex >= 0 && paletteIndex < kPaletteSize;
  const PenKey key{inPalette ? paletteIndex : 0, style, LimitedWidth(width)};  // black outside the palette
  const auto found = std::find(penKeys_.begin(), penKeys_.end(), key);
  penIndex_ = static_cast<int>(found - penKeys_.begin());
  if (found != penKeys_.end()) return;
  penKeys_.push_back(key);
  pens_.push_back(MakePen(key.paletteIndex, key.style, key.width));
}

void QtPaneSurface::FlushPen() {
  if (penIndex_ < 0) SetPen(0, PenStyle::Solid, 1);  // nothing set yet: a thin black line
  if (penIndex_ == recordedPenIndex_) return;
  ops_.push_back({OpKind::Pen, 0, static_cast<std::uint32_t>(penIndex_), 0, 0, 0, 0});
  recordedPenIndex_ = penIndex_;
}

void QtPaneSurface::Line(float x1, float y1, float x2, float y2) {
  if (!Finite(x1, y1, x2, y2)) return;
  FlushPen();
  ops_.push_back({OpKind::Line, 0, 0, x1, y1, x2, y2});
}

void QtPaneSurface::FilledBox(float x1, float y1, float x2, float y2, Rgb colour, int width) {
  if (!Finite(x1, y1, x2, y2)) return;
  const Op box{OpKind::Box, static_cast<std::uint8_t>(LimitedWidth(width)), qRgb(colour.red, colour.green, colour.blue),
               Near(std::min(x1, x2)), Near(std::min(y1, y2)), Near(std::max(x1, x2)), Near(std::max(y1, y2))};
  // A spectrum column is a stack of boxes, many of them alike (the weakest
  // periods are all black). A box of the same colour and pen right on top of or
  // below the last one, in the same column, makes one rectangle with it: the
  // same pixels with fewer fills to replay.
  if (ops_.size() > shownOps_) {
    Op& last = ops_.back();
    if (last.kind == OpKind::Box && last.value == box.value && last.penWidth == box.penWidth && last.x1 == box.x1 &&
        last.x2 == box.x2 && last.y1 <= box.y2 && box.y1 <= last.y2) {
      last.y1 = std::min(last.y1, box.y1);
      last.y2 = std::max(last.y2, box.y2);
      return;
    }
  }
  ops_.push_back(box);
}

void QtPaneSurface::Text(float left, float top, std::string_view text) {
  if (!Finite(left, top, 0, 0)) return;
  FlushPen();
  ops_.push_back({OpKind::Text, 0, static_cast<std::uint32_t>(texts_.size()), left, top, 0, 0});
  texts_.push_back(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void QtPaneSurface::Show() {
  shownOps_ = ops_.size();
  if (onShow_) onShow_();
}

void QtPaneSurface::SetShowCallback(std::function<void()> onShow) { onShow_ = std::move(onShow); }

QRect QtPaneSurface::BoxPixels(const Op& box, const QRect& target) {
  // The outline is centred on the edges, so the box reaches half the pen's
  // width beyond them; filled in one colour, that is one rectangle of whole pixels.
  const qreal scaleX = target.width() / 1000.0, scaleY = target.height() / 1000.0;
  const int width = std::max<int>(box.penWidth, 1);
  const int x1 = qRound(target.left() + box.x1 * scaleX) - width / 2;
  const int x2 = qRound(target.left() + box.x2 * scaleX) + (width - 1) / 2;
  const int y1 = qRound(target.top() + box.y1 * scaleY) - width / 2;
  const int y2 = qRound(target.top() + box.y2 * scaleY) + (width - 1) / 2;
  return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

void QtPaneSurface::PaintBoxes(QPainter& painter, const QRect& target, std::size_t first, std::size_t end) const {
  // A long run of boxes (the spectrum: 25 a bar) is filled into a transparent
  // layer of the pane's size with plain stores and blended in one call, instead
  // of a trip through the paint engine per box. Only where that gives the same
  // pixels: a raster device drawn without scaling. PDF and SVG keep vector boxes.
  constexpr std::size_t kLayerRun = 64;
  const QTransform& device = painter.deviceTransform();
  const bool layered = end - first >= kLayerRun && painter.paintEngine()->type() == QPaintEngine::Raster &&
                       device.type() <= QTransform::TxTranslate && device.dx() == std::floor(device.dx()) &&
                       device.dy() == std::floor(device.dy());
  if (!layered) {
    for (std::size_t k = first; k < end; ++k)
      painter.fillRect(BoxPixels(ops_[k], target), QColor::fromRgb(ops_[k].value));
    return;
  }
  if (layer_.size() != target.size()) layer_ = QImage(target.size(), QImage::Format_ARGB32_Premultiplied);
  if (layer_.isNull()) return;
  layer_.fill(Qt::transparent);
  const QRect bounds(QPoint(0, 0), target.size());
  const qsizetype stride = layer_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  QRgb* const pixels = reinterpret_cast<QRgb*>(layer_.bits());
  for (std::size_t k = first; k < end; ++k) {
    const QRect box = BoxPixels(ops_[k], target).translated(-target.topLeft()) & bounds;
    const QRgb colour = ops_[k].value;  // opaque: premultiplied as it is
    for (int row = box.top(); row <= box.bottom(); ++row)
      std::fill_n(pixels + row * stride + box.left(), box.width(), colour);
  }
  painter.drawImage(target.topLeft(), layer_);
}

void QtPaneSurface::Paint(QPainter& painter, const QRect& target) const {
  if (target.isEmpty()) return;
  painter.save();
  painter.setClipRect(target);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(target, Qt::white);
  const QFont font = PaneFont();
  painter.setFont(font);
  const qreal ascent = QFontMetricsF(font, painter.device()).ascent();

  const qreal scaleX = target.width() / 1000.0, scaleY = target.height() / 1000.0;
  const qreal left = target.left(), top = target.top();
  const auto x = [&](float units) { return left + units * scaleX; };
  const auto y = [&](float units) { return top + units * scaleY; };

  // Consecutive lines share a pen: they go to the paint engine in batches.
  std::array<QLineF, 256> lines;
  std::size_t batched = 0;
  const auto drawBatch = [&] {
    if (batched > 0) painter.drawLines(lines.data(), static_cast<int>(batched));
    batched = 0;
  };

  for (std::size_t k = 0; k < shownOps_;) {
    const Op& op = ops_[k];
    switch (op.kind) {
      case OpKind::Pen:
        drawBatch();
        painter.setPen(pens_[op.value]);
        break;
      case OpKind::Line:
        lines[batched++] = QLineF(x(op.x1), y(op.y1), x(op.x2), y(op.y2));
        if (batched == lines.size()) drawBatch();
        break;
      case OpKind::Box: {
        drawBatch();
        std::size_t end = k + 1;
        while (end < shownOps_ && ops_[end].kind == OpKind::Box) ++end;
        PaintBoxes(painter, target, k, end);
        k = end;
        continue;
      }
      case OpKind::Text:
        drawBatch();
        painter.drawText(QPointF(x(op.x1), y(op.y1) + ascent), texts_[op.value]);
        break;
    }
    ++k;
  }
  drawBatch();
  painter.restore();
}

}  // namespace tide
