// Printing text lines through QPrinter.
#include "platform/qt_printer.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QProgressDialog>

#include <algorithm>
#include <cmath>

#include "io/output_file.h"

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

std::unique_ptr<QPdfWriter> PdfWriterLike(const QPrinter& printer, QIODevice& device) {
  auto writer = std::make_unique<QPdfWriter>(&device);
  writer->setCreator(QStringLiteral("TIDE98"));
  writer->setTitle(QStringLiteral("TIDE98"));
  writer->setResolution(printer.resolution());
  writer->setPageLayout(printer.pageLayout());
  return writer;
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
  // Print to PDF in the dialogue names a file too: it is written as ours are.
  std::string pdf = pdfPath_;
  if (pdf.empty() && printer_.outputFormat() == QPrinter::PdfFormat) pdf = printer_.outputFileName().toStdString();
  completed_ = pdf.empty() ? PaintJob(printer_) : WritePdfFile(pdf);
  if (!completed_ && failure_.empty()) failure_ = "the printer did not take the job";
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

// Paints every line, page after page, on the device: the printer, or a PDF
// writer laid out as the printer is.
bool QtPrinter::PaintJob(QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setFont(font_);
  const QFontMetricsF metrics(font_, &device);
  const int perPage = LinesPerPage();
  for (int index = 0; index < lines_.size(); ++index) {
    const int row = index % perPage;
    if (row == 0 && index > 0) device.newPage();
    painter.drawText(QPointF(0, row * metrics.lineSpacing() + metrics.ascent()), lines_[index]);
  }
  return painter.end();
}

// The PDF is made in memory, so that every write to disk is ours and checked.
bool QtPrinter::WritePdfFile(const std::string& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  bool painted = false;
  {
    const std::unique_ptr<QPdfWriter> writer = PdfWriterLike(printer_, buffer);
    painted = PaintJob(*writer);
  }
  if (!painted) {
    failure_ = path + ": the PDF could not be made";
    return false;
  }
  const WriteOutcome written = WriteOutputFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!written.ok) failure_ = path + ": " + written.reason;
  return written.ok;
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
