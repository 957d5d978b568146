// The chart picture as PNG, PDF and SVG bytes.
#include "platform/qt_chart_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegion>
#include <QSvgGenerator>
#include <QtGlobal>

#include "platform/qt_application.h"

namespace tide {
namespace {

// 1440 twips an inch, 15 twips a pixel: the desktop's 96 pixels an inch.
constexpr int kDotsPerInch = 96;
constexpr int kDotsPerMeter = 3780;  // 96 / 0.0254, rounded
// Qt's PNG "quality" picks zlib's effort (100 - quality) * 9 / 91: 80 is level
// 1. Charts are large flat areas that the fastest level already packs well,
// and the default level takes longer than the whole redraw.
constexpr int kPngQuality = 80;

// Qt's notice that a headless machine has no runtime folder says nothing to
// the user of `render`; every other message passes on.
QtMessageHandler previousHandler = nullptr;

void PassMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

std::string Bytes(const QByteArray& bytes) { return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())); }

std::string EncodePng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG", kPngQuality)) return {};
  return Bytes(bytes);
}

// One page of the picture's size, no margins, a pixel 1/96 inch as on the screen.
std::string EncodePdf(const QtChartImage& chart, const ChartPicture& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("TIDE98"));
    writer.setResolution(kDotsPerInch);
    const QSizeF points(picture.width * 72.0 / kDotsPerInch, picture.height * 72.0 / kDotsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    chart.Paint(painter, picture);
    if (!painter.end()) return {};
  }
  return Bytes(bytes);
}

std::string EncodeSvg(const QtChartImage& chart, const ChartPicture& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(picture.width, picture.height));
  generator.setViewBox(QRect(0, 0, picture.width, picture.height));
  generator.setResolution(kDotsPerInch);
  generator.setTitle(QStringLiteral("TIDE98 chart"));
  QPainter painter;
  if (!painter.begin(&generator)) return {};
  chart.Paint(painter, picture);
  if (!painter.end()) return {};
  return Bytes(bytes);
}

}  // namespace

ChartPanes QtChartImage::Panes() {
  ChartPanes panes;
  for (int k = 0; k < kPaneCount; ++k) panes.surfaces[k] = &surfaces_[k];
  return panes;
}

void QtChartImage::Paint(QPainter& painter, const ChartPicture& picture) const {
  // Each pane paints its own white ground; the rest of the picture is white too.
  QRegion uncovered(0, 0, picture.width, picture.height);
  for (int k = 0; k < kPaneCount; ++k) {
    const PixelRect& r = picture.panes[k];
    if (r.width <= 0 || r.height <= 0) continue;
    const QRect pane(r.left, r.top, r.width, r.height);
    surfaces_[k].Paint(painter, pane);
    uncovered -= pane;
  }
  for (const QRect& rest : uncovered) painter.fillRect(rest, Qt::white);
}

QImage QtChartImage::Image(const ChartPicture& picture) const {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  if (image.isNull()) return image;  // too large to allocate
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  QPainter painter(&image);
  Paint(painter, picture);
  return image;
}

std::string QtChartImage::Encode(ChartImageFormat format, const ChartPicture& picture) {
  switch (format) {
    case ChartImageFormat::Png: return EncodePng(Image(picture));
    case ChartImageFormat::Pdf: return EncodePdf(*this, picture);
    case ChartImageFormat::Svg: return EncodeSvg(*this, picture);
  }
  return {};
}

std::unique_ptr<ChartImageMaker> MakeQtChartImage() {
  static const bool filtered = [] {
    previousHandler = qInstallMessageHandler(PassMessage);
    return true;
  }();
  (void)filtered;
  EnsureQtApplication();
  return std::make_unique<QtChartImage>();
}

}  // namespace tide
