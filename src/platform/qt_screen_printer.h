// The Print command's printer: the screen the main window is on, captured and
// printed through QPrinter.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>
#include <QString>

#include <memory>
#include <string>

#include "state/screen_printer.h"

class QPainter;
class QScreen;
class QWidget;

namespace tide {

class QtScreenPrinter final : public ScreenPrinter {
 public:
  // window: the screen it is on is the one captured, and the dialogue's parent.
  explicit QtScreenPrinter(QWidget* window);
  ~QtScreenPrinter() override;

  // Prints into a PDF file instead, without the dialogue. The file appears
  // whole at the end of the job, or not at all.
  void PrintToPdf(const QString& path);

  PictureSize ScreenSize() override;
  void SetLandscape(bool landscape) override;
  bool ChoosePrinter() override;
  PictureSize CaptureScreen() override;
  PictureSize PrintableArea() override;
  void DrawText(const TwipsRect& rect, std::string_view text) override;
  void DrawPicture(const TwipsRect& rect) override;
  void EndDocument() override;
  std::string Failure() const override { return failure_; }

 private:
  // The PDF file the job goes to: the one asked for, or the one Print to PDF
  // in the dialogue names; empty for a printer.
  QString PdfTarget() const;
  QScreen* Screen() const;
  // The page being painted, begun with the first drawing; nullptr when the
  // printer cannot be painted on.
  QPainter* Page();
  QRectF PrinterRect(const TwipsRect& rect) const;

  QWidget* window_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  // A PDF is painted in memory, so that every write to disk is ours and checked.
  QByteArray pdfBytes_;
  std::unique_ptr<QBuffer> pdfBuffer_;
  std::unique_ptr<QPdfWriter> pdfWriter_;
  QPixmap picture_;
  QString pdfPath_;
  std::string failure_;
};

}  // namespace tide
