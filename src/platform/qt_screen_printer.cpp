// Capturing the screen and printing it on one page.
#include "platform/qt_screen_printer.h"

#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QScreen>
#include <QWidget>

#include "io/output_file.h"
#include "platform/qt_printer.h"

namespace tide {
namespace {

// Twips are converted to and from printer pixels through the printer's resolution in dots per
// inch.
constexpr double kTwipsPerInch = 1440;

}  // namespace

QtScreenPrinter::QtScreenPrinter(QWidget* window)
    : window_(window), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer_->setDocName(QStringLiteral("TIDE98"));
  printer_->setCreator(QStringLiteral("TIDE98"));
  // The picture keeps its own half-inch margin from what the printer can reach.
  printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// A job that never ended writes nothing: its PDF was only in memory.
QtScreenPrinter::~QtScreenPrinter() {
  // The painter is ended here because members are destroyed in reverse order, so pdfWriter_ and
  // pdfBuffer_ would go before painter_ while it was still painting on them.
  if (painter_ != nullptr && painter_->isActive()) painter_->end();
}

void QtScreenPrinter::PrintToPdf(const QString& path) {
  pdfPath_ = path;
  // Setting the PDF format here is what makes ChoosePrinter skip the dialogue and PdfTarget return
  // this path.
  printer_->setOutputFormat(QPrinter::PdfFormat);
}

QString QtScreenPrinter::PdfTarget() const {
  if (!pdfPath_.isEmpty()) return pdfPath_;
  return printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : QString();
}

bool QtScreenPrinter::ChoosePrinter() {
  if (!pdfPath_.isEmpty()) return true;
  QPrintDialog dialog(printer_.get(), window_);
  return dialog.exec() == QDialog::Accepted;
}

QScreen* QtScreenPrinter::Screen() const {
  // The primary screen stands in when the window is null or has no screen; it can itself be null
  // when there is no screen at all.
  return window_ != nullptr && window_->screen() != nullptr ? window_->screen() : QGuiApplication::primaryScreen();
}

PictureSize QtScreenPrinter::ScreenSize() {
  const QScreen* screen = Screen();
  // Without a screen the size is zero by zero.
  if (screen == nullptr) return {};
  return {static_cast<double>(screen->geometry().width()), static_cast<double>(screen->geometry().height())};
}

void QtScreenPrinter::SetLandscape(bool landscape) {
  printer_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

PictureSize QtScreenPrinter::CaptureScreen() {
  QScreen* screen = Screen();
  // grabWindow(0) captures the whole screen; with no screen the pixmap is null and the returned
  // size is zero by zero.
  picture_ = screen != nullptr ? screen->grabWindow(0) : QPixmap();
  return {static_cast<double>(picture_.width()), static_cast<double>(picture_.height())};
}

PictureSize QtScreenPrinter::PrintableArea() {
  const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
  // At 600 dpi a pixel is 2.4 twips, so a paint rectangle 6600 pixels wide is 15840 twips, which
  // is 11 inches.
  const double twipsPerPixel = kTwipsPerInch / printer_->resolution();
  return {page.width() * twipsPerPixel, page.height() * twipsPerPixel};
}

QPainter* QtScreenPrinter::Page() {
  // The painter is begun on first use, so the orientation and the printer chosen before then take
  // effect. If begin fails, painter_ still exists, so no later call retries, and each call returns
  // nullptr.
  if (painter_ == nullptr) {
    painter_ = std::make_unique<QPainter>();
    if (PdfTarget().isEmpty()) {
      painter_->begin(printer_.get());
    } else {
      // Laid out as the printer is, so that the twips land where they would.
      pdfBuffer_ = std::make_unique<QBuffer>(&pdfBytes_);
      pdfBuffer_->open(QIODevice::WriteOnly);
      // The writer copies the printer's page layout and resolution, so the twips land where they
      // would on paper.
      pdfWriter_ = PdfWriterLike(*printer_, *pdfBuffer_);
      painter_->begin(pdfWriter_.get());
    }
  }
  return painter_->isActive() ? painter_.get() : nullptr;
}

QRectF QtScreenPrinter::PrinterRect(const TwipsRect& rect) const {
  // At 1200 dpi a twip is 0.833 pixels, so a rectangle 1440 twips wide is 1200 pixels wide.
  const double pixelsPerTwip = printer_->resolution() / kTwipsPerInch;
  return {rect.left * pixelsPerTwip, rect.top * pixelsPerTwip, rect.width * pixelsPerTwip,
          rect.height * pixelsPerTwip};
}

void QtScreenPrinter::DrawText(const TwipsRect& rect, std::string_view text) {
  QPainter* page = Page();
  if (page == nullptr) return;
  QFont font = QGuiApplication::font();
  // Twenty twips to the point; the line's leading takes the rest.
  font.setPointSizeF(rect.height / 20 * 0.75);
  page->setFont(font);
  page->setPen(Qt::black);
  page->drawText(PrinterRect(rect), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                 QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void QtScreenPrinter::DrawPicture(const TwipsRect& rect) {
  QPainter* page = Page();
  if (page == nullptr) return;
  // The screen capture is scaled up to the printer's resolution, so smooth scaling keeps it from
  // looking blocky.
  page->setRenderHint(QPainter::SmoothPixmapTransform);
  // When there is no capture, the rectangle is left blank.
  if (!picture_.isNull()) page->drawPixmap(PrinterRect(rect), picture_, QRectF(picture_.rect()));
}

void QtScreenPrinter::EndDocument() {
  if (painter_ == nullptr) return;  // nothing was drawn
  // The job counts as painted only if the painter began and ended without failing.
  const bool painted = painter_->isActive() && painter_->end();
  // painter_ is reset before pdfWriter_ because it was painting on that writer.
  painter_.reset();
  pdfWriter_.reset();
  const QString pdf = PdfTarget();
  if (!painted) {
    failure_ = pdf.isEmpty() ? "the printer did not take the job" : pdf.toStdString() + ": the PDF could not be made";
    return;
  }
  // A printer job is complete once the painter has ended; only a PDF still has to be written to
  // disk.
  if (pdf.isEmpty()) return;
  // The finished file replaces any earlier one whole, or not at all.
  const WriteOutcome written = WriteOutputFile(
      pdf.toStdString(), std::string_view(pdfBytes_.constData(), static_cast<std::size_t>(pdfBytes_.size())));
  if (!written.ok) failure_ = pdf.toStdString() + ": " + written.reason;
}

}  // namespace tide
