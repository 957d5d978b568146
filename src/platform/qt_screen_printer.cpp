// Capturing the screen and printing it on one page.
#include "platform/qt_screen_printer.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QScreen>
#include <QWidget>

#include <cstdio>

namespace tide {
namespace {

constexpr double kTwipsPerInch = 1440;

QString TemporaryPath(const QString& path) { return path + ".tmp"; }

}  // namespace

QtScreenPrinter::QtScreenPrinter(QWidget* window)
    : window_(window), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

QtScreenPrinter::~QtScreenPrinter() {
  // A job that never ended leaves no half document behind.
  if (painter_ != nullptr && painter_->isActive()) {
    painter_->end();
    if (!pdfPath_.isEmpty()) QFile::remove(TemporaryPath(pdfPath_));
  }
}

void QtScreenPrinter::PrintToPdf(const QString& path) {
  pdfPath_ = path;
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(TemporaryPath(path));
}

bool QtScreenPrinter::ChoosePrinter() {
  if (!pdfPath_.isEmpty()) return true;
  QPrintDialog dialog(printer_.get(), window_);
  return dialog.exec() == QDialog::Accepted;
}

PictureSize QtScreenPrinter::CaptureScreen() {
  QScreen* screen = window_ != nullptr && window_->screen() != nullptr ? window_->screen() : QGuiApplication::primaryScreen();
  picture_ = screen != nullptr ? screen->grabWindow(0) : QPixmap();
  return {static_cast<double>(picture_.width()), static_cast<double>(picture_.height())};
}

PictureSize QtScreenPrinter::PrintableArea() {
  const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
  const double twipsPerPixel = kTwipsPerInch / printer_->resolution();
  return {page.width() * twipsPerPixel, page.height() * twipsPerPixel};
}

void QtScreenPrinter::DrawPicture(const TwipsRect& rect) {
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) return;
  const double pixelsPerTwip = printer_->resolution() / kTwipsPerInch;
  const QRectF target(rect.left * pixelsPerTwip, rect.top * pixelsPerTwip, rect.width * pixelsPerTwip,
                      rect.height * pixelsPerTwip);
  painter_->setRenderHint(QPainter::SmoothPixmapTransform);
  if (!picture_.isNull()) painter_->drawPixmap(target, picture_, QRectF(picture_.rect()));
}

void QtScreenPrinter::EndDocument() {
  if (painter_ == nullptr || !painter_->isActive()) return;
  painter_->end();
  painter_.reset();
  if (pdfPath_.isEmpty()) return;
  // The finished file replaces any earlier one whole.
  std::rename(TemporaryPath(pdfPath_).toLocal8Bit().constData(), pdfPath_.toLocal8Bit().constData());
}

}  // namespace tide
