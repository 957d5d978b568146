// Printing text lines through QPrinter.
#include "platform/qt_printer.h"

#include <unistd.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QProgressDialog>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tide {
namespace {

// Most printers reach within a quarter inch of the edge; with wider margins
// the summary's columns would not fit across a Letter page.
constexpr double kMarginPoints = 18;
constexpr int kProgressShowMilliseconds = 500;

void PreparePage(QPrinter& printer) {
  printer.setDocName(QStringLiteral("TIDE98"));
  printer.setCreator(QStringLiteral("TIDE98"));
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setPageMargins(QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints), QPageLayout::Point);
}

}  // namespace

QtPrinter::QtPrinter(QWidget* dialogParent) : dialogParent_(dialogParent), font_(QApplication::font()) {
  PreparePage(printer_);
}

QtPrinter::QtPrinter(PdfFile target) : pdfPath_(std::move(target.path)), font_(QApplication::font()) {
  printer_.setOutputFormat(QPrinter::PdfFormat);
  PreparePage(printer_);
}

QtPrinter::~QtPrinter() { CloseProgress(); }

bool QtPrinter::ChoosePrinter() {
  if (!pdfPath_.empty()) return true;
  QPrintDialog dialog(&printer_, dialogParent_);
  return dialog.exec() == QDialog::Accepted;
}

void QtPrinter::SetFont(FontFace face, int points) {
  font_ = face == FontFace::FixedPitch ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QApplication::font();
  if (face == FontFace::FixedPitch) font_.setStyleHint(QFont::TypeWriter);
  if (points > 0) font_.setPointSize(points);
}

void QtPrinter::PrintLine(std::string_view text) {
  if (cancelled_) return;
  lines_.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  if (expectedLines_ <= 0) return;
  if (progress_.isNull()) {
    progress_ = new QProgressDialog(QStringLiteral("Printing..."), QStringLiteral("Cancel"), 0, expectedLines_,
                                    dialogParent_);
    progress_->setWindowTitle(QStringLiteral("TIDE98"));
    progress_->setWindowModality(dialogParent_ != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    progress_->setMinimumDuration(kProgressShowMilliseconds);
    progress_->setAutoReset(false);
    progress_->setValue(0);
    cancelConnection_ = QObject::connect(progress_.data(), &QProgressDialog::canceled, [this] { Cancel(); });
  }
  // A modal progress dialog handles its own events here, the Cancel button's
  // among them; the canceled signal may thus cancel the job inside this call.
  progress_->setValue(std::min(static_cast<int>(lines_.size()), expectedLines_));
}

void QtPrinter::EndDocument() {
  CloseProgress();
  if (cancelled_) return;
  completed_ = PaintJob();
}

void QtPrinter::SetExpectedLines(int lines) { expectedLines_ = lines; }

void QtPrinter::Cancel() {
  cancelled_ = true;
  lines_.clear();
  CloseProgress();
}

int QtPrinter::LinesPerPage() const {
  const double lineHeight = QFontMetricsF(font_, &printer_).lineSpacing();
  const double pageHeight = printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
  return lineHeight > 0 ? std::max(1, static_cast<int>(std::floor(pageHeight / lineHeight))) : 1;
}

int QtPrinter::PageCount() const {
  const int perPage = LinesPerPage();
  return std::max(1, (static_cast<int>(lines_.size()) + perPage - 1) / perPage);
}

// Paints every line, page after page, into the printer or a temporary PDF
// file that is renamed over the target only when the painting succeeded.
bool QtPrinter::PaintJob() {
  const std::string temporary = pdfPath_.empty() ? "" : pdfPath_ + ".tmp" + std::to_string(::getpid());
  if (!temporary.empty()) printer_.setOutputFileName(QString::fromStdString(temporary));

  QPainter painter;
  if (!painter.begin(&printer_)) {
    if (!temporary.empty()) std::remove(temporary.c_str());
    return false;
  }
  painter.setFont(font_);
  const QFontMetricsF metrics(font_, &printer_);
  const int perPage = LinesPerPage();
  for (int index = 0; index < lines_.size(); ++index) {
    const int row = index % perPage;
    if (row == 0 && index > 0) printer_.newPage();
    painter.drawText(QPointF(0, row * metrics.lineSpacing() + metrics.ascent()), lines_[index]);
  }
  const bool painted = painter.end();

  if (temporary.empty()) return painted;
  if (!painted || std::rename(temporary.c_str(), pdfPath_.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

// Later, not at once: the dialog may be emitting its canceled signal now.
void QtPrinter::CloseProgress() {
  QObject::disconnect(cancelConnection_);
  if (progress_.isNull()) return;
  progress_->hide();
  progress_->deleteLater();
  progress_.clear();
}

}  // namespace tide
