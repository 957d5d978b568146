// The printer through Qt: a printer the user picks, or a PDF file.
#pragma once

#include <QFont>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPointer>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

#include "state/printer.h"

class QProgressDialog;
class QWidget;

namespace tide {

// A PDF writer into device laid out as printer is (page, margins, resolution),
// so that what is painted lands where it would on the printer.
std::unique_ptr<QPdfWriter> PdfWriterLike(const QPrinter& printer, QIODevice& device);

// Where a QtPrinter's job goes when it is not a printer: a PDF file.
struct PdfFile {
  std::string path;
};

// One print job of text lines. The lines are kept until EndDocument, which
// lays them out on pages and sends the whole job: a job cancelled before its
// end never reaches the printer, and a PDF file (the PdfFile target, or the
// file the user names in the dialogue) is made in memory and written as a
// whole by WriteOutputFile, or not at all, with the reason in Failure().
//
// Pages are landscape unless the user turns them in the dialogue: the summary's
// 103 columns at 12 points fixed pitch are about 10.3 inches wide.
class QtPrinter final : public Printer {
 public:
  // A printer the user picks in the printer selection dialogue over dialogParent.
  explicit QtPrinter(QWidget* dialogParent = nullptr);
  // The PDF file target.path, with no dialogue.
  explicit QtPrinter(PdfFile target);
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  // The printer selection dialogue; false when the user cancels it. For a PDF
  // file always true.
  bool ChoosePrinter() override;
  // FixedPitch is the system's fixed-pitch face, PrinterDefault the
  // application's default face, each at points.
  void SetFont(FontFace face, int points) override;
  // The next line, below the previous one; a new page when it would not fit.
  // Leading and trailing blanks are kept; a blank line takes its place.
  void PrintLine(std::string_view text) override;
  // Lays out and sends the job (or writes the PDF file). Nothing after a cancel.
  void EndDocument() override;

  // The number of lines the job will hold, when the caller knows it in
  // advance. The lines then advance a progress dialog, which appears when the
  // job looks like taking more than half a second; its Cancel cancels the job.
  void SetExpectedLines(int lines);
  // Cancels the job: nothing of it is printed or written, later lines are
  // ignored. A caller looping over many lines asks Cancelled() to stop early.
  void Cancel();
  bool Cancelled() const { return cancelled_; }

  // True once EndDocument has sent the job or written the PDF file.
  bool Completed() const { return completed_; }
  std::string Failure() const override { return failure_; }
  // Lines that fit on one page in the current font, and the pages of the job
  // as EndDocument lays it out.
  int LinesPerPage() const;
  int PageCount() const;
  const QFont& Font() const { return font_; }

 private:
  bool PaintJob(QPagedPaintDevice& device);
  bool WritePdfFile(const std::string& path);
  void CloseProgress();

  QPrinter printer_{QPrinter::HighResolution};
  QWidget* dialogParent_ = nullptr;
  std::string pdfPath_;  // empty for a printer
  QFont font_;
  QStringList lines_;
  int expectedLines_ = 0;
  QPointer<QProgressDialog> progress_;
  QMetaObject::Connection cancelConnection_;
  bool cancelled_ = false;
  bool completed_ = false;
  std::string failure_;
};

}  // namespace tide
