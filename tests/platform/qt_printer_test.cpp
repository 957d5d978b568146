// Text jobs printed into PDF files: the summary page, pages, blanks, cancel.
#include "platform/qt_printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QPrintDialog>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "io/file_bytes.h"
#include "portfolio/portfolio_file.h"
#include "portfolio/portfolio_summary.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"
#include "support/temp_folder.h"
#include "writers/ascii_writer.h"

namespace tide {
namespace {

namespace fs = std::filesystem;

// The text pdftotext finds in a PDF file (with its options before the file),
// or nothing when pdftotext is not installed.
std::optional<QString> PdfText(const std::string& pdf, QStringList options = {}) {
  // findExecutable searches PATH and answers an empty string when nothing is found. Callers take
  // the resulting nullopt as a reason to skip their text checks.
  const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (program.isEmpty()) return std::nullopt;
  QProcess process;
  // Appending to the by-value options leaves the caller's list untouched. The trailing "-" makes
  // pdftotext write the text to standard output, which is read back below.
  process.start(program, options << QString::fromStdString(pdf) << QStringLiteral("-"));
  // Blocks up to Qt's default of 30 seconds, so a hung pdftotext cannot stall the test forever.
  process.waitForFinished();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Counts page objects in the raw file. The \b stops at "/Type /Pages", the page tree, because the
// "s" that follows is a word character.
int PdfPages(const std::string& pdf) {
  // Latin-1 maps each byte to one character, so binary streams cannot break the search. A missing
  // file reads as empty and gives 0 pages.
  const QString bytes = QString::fromLatin1(ReadFileBytes(pdf).value_or(""));
  return static_cast<int>(bytes.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

// A job of lines printed into a PDF file in the summary's face.
bool PrintPdf(const std::string& path, const std::vector<std::string>& lines) {
  // The calls follow the order the printer needs: choose the printer, set the font, print the
  // lines, end the document. A failed ChoosePrinter answers false at once.
  QtPrinter printer(PdfFile{path});
  if (!printer.ChoosePrinter()) return false;
  printer.SetFont(FontFace::FixedPitch, kSummaryFontPoints);
  for (const std::string& line : lines) printer.PrintLine(line);
  printer.EndDocument();
  return printer.Completed();
}

// Everything in folder, so that a leftover temporary file shows.
std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

// Each bar has mid on a sine wave of period 20 around 100, with high and low 1 away. The first
// field counts 1 to 28, then steps by 100: k = 0 gives 980101, k = 27 gives 980128, k = 28 gives
// 980201.
SampleBars CycleBars(int count) {
  SampleBars bars;
  for (int k = 0; k < count; ++k) {
    const double mid = 100 + 10 * std::sin(2 * 3.14159 * k / 20);
    bars.push_back({980000 + 100 * (k / 28 + 1) + k % 28 + 1, mid, mid + 1, mid - 1, mid});
  }
  return bars;
}

TEST(QtPrinter, PrintsTheSummaryPageIntoAPdfFile) {
  TempFolder dir;
  AppState app;
  RecordingUi ui;
  RecordingViews screen;
  app.shell.HomeFolder = dir.Path();
  dir.Write("ALPHA.TXT", AsciiFileText(CycleBars(120), "ALPHA"));
  dir.Write("BETA.TXT", AsciiFileText(CycleBars(90), "BETA"));
  std::string portfolio;
  for (const char* name : {"ALPHA.TXT", "BETA.TXT"}) portfolio += "ASCII       TXT" + dir.Path() + "/***" + name + "\r\n";
  dir.Write("Portfolo.DAT", portfolio);
  ReadPortfolio(app, ui, screen.files);
  const std::string pdf = dir.File("summary.pdf");

  QtPrinter printer(PdfFile{pdf});
  PrintPortfolioSummary(app, ui, screen.files, screen.status, printer);

  EXPECT_TRUE(printer.Completed());
  // 'i' and 'W' have the same advance only in a fixed-pitch face.
  const QFontMetricsF metrics(printer.Font());  // the columns line up only in a fixed-pitch face
  EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
  EXPECT_EQ(printer.Font().pointSize(), 12);
  EXPECT_EQ(ReadFileBytes(pdf).value_or("").substr(0, 5), "%PDF-");
  // The four names are ALPHA.TXT, BETA.TXT, Portfolo.DAT and summary.pdf.
  EXPECT_EQ(FolderNames(dir.Path()).size(), 4u);  // no temporary file left beside it
  EXPECT_EQ(PdfPages(pdf), 1);
  // The text checks run only where pdftotext is installed; the page count above does not need it.
  if (const std::optional<QString> text = PdfText(pdf)) {
    EXPECT_TRUE(text->contains(QStringLiteral("TIDE98 UNATTENDED PORTFOLIO SUMMARY"))) << text->toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("Sinewave")));  // the last column is on the page
    EXPECT_TRUE(text->contains(QStringLiteral("ALPHA.TXT")));
    EXPECT_TRUE(text->contains(QStringLiteral("BETA.TXT")));
  }
}

TEST(QtPrinter, StartsANewPageOnlyWhenTheNextLineWouldNotFit) {
  TempFolder dir;
  // This printer is only measured and never prints, giving the page capacity in the same face and
  // size that PrintPdf uses.
  QtPrinter measure(PdfFile{dir.File("measure.pdf")});
  measure.SetFont(FontFace::FixedPitch, kSummaryFontPoints);
  const int perPage = measure.LinesPerPage();
  ASSERT_GT(perPage, 20);  // 12-point lines on a landscape page

  struct Case {
    int lines;
    int pages;
  };
  // The cases sit on the page boundary. With perPage = 40, 40 lines fit one page, 41 spill onto a
  // second, and 81 need three.
  for (const Case c : {Case{1, 1}, Case{perPage, 1}, Case{perPage + 1, 2}, Case{2 * perPage + 1, 3}}) {
    SCOPED_TRACE(c.lines);
    std::vector<std::string> lines;
    for (int k = 1; k <= c.lines; ++k) lines.push_back("line " + std::to_string(k));
    const std::string pdf = dir.File("lines" + std::to_string(c.lines) + ".pdf");
    ASSERT_TRUE(PrintPdf(pdf, lines));
    EXPECT_EQ(PdfPages(pdf), c.pages);
    if (c.pages == 2) {
      // -f 2 -l 2 limits the text to page 2, which must hold only the last line.
      if (const std::optional<QString> second = PdfText(pdf, {"-f", "2", "-l", "2"})) {
        EXPECT_EQ(second->trimmed(), QString::fromStdString(lines.back()));
      }
    }
  }
}

TEST(QtPrinter, KeepsBlankLinesAndLeadingBlanks) {
  TempFolder dir;
  const std::string pdf = dir.File("blanks.pdf");
  ASSERT_TRUE(PrintPdf(pdf, {"X", "  ", "", "    Y", "Z"}));
  // -bbox gives each word with its coordinates, the only way to see where the blanks went.
  const std::optional<QString> boxes = PdfText(pdf, {"-bbox"});
  if (!boxes) GTEST_SKIP() << "pdftotext is not installed";

  // <word xMin="..." yMin="..." xMax="..." yMax="...">X</word>
  struct Box {
    double left = 0, top = 0, right = 0;
  };
  std::map<QString, Box> words;
  // Captures xMin, yMin, xMax and the word; yMax is matched but not kept. Blank lines yield no
  // words, so exactly X, Y and Z are expected.
  const QRegularExpression word(
      QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">(\\w+)<"));
  for (const QRegularExpressionMatch& m : word.globalMatch(*boxes))
    words[m.captured(4)] = {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()};
  ASSERT_EQ(words.size(), 3u) << boxes->toStdString();
  const Box x = words["X"], y = words["Y"], z = words["Z"];
  // Y and Z are printed on consecutive lines, so their tops differ by one line height.
  const double lineHeight = z.top - y.top;
  const double advance = x.right - x.left;  // every character of a fixed-pitch face
  EXPECT_GT(lineHeight, 12);
  EXPECT_NEAR(y.top - x.top, 3 * lineHeight, 0.5);
  // Y's four leading blanks must push it four advances right, and Z (below) must not inherit that
  // indent.
  EXPECT_NEAR(y.left - x.left, 4 * advance, 0.5);
  EXPECT_NEAR(z.left, x.left, 0.5);
}

TEST(QtPrinter, ACancelledJobWritesNothing) {
  TempFolder dir;
  const std::string pdf = dir.Write("summary.pdf", "an earlier summary");
  QtPrinter printer(PdfFile{pdf});
  // This count becomes the progress dialogue's maximum, checked below as 100.
  printer.SetExpectedLines(100);
  ASSERT_TRUE(printer.ChoosePrinter());
  for (int k = 0; k < 10; ++k) printer.PrintLine("entry");

  QProgressDialog* progress = nullptr;
  // The last enabled progress dialogue among the top-level widgets is taken as this job's
  // dialogue.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog != nullptr && dialog->isEnabled()) progress = dialog;
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->maximum(), 100);
  // Ten printed lines advance the progress value to 10.
  EXPECT_EQ(progress->value(), 10);
  QPushButton* cancel = progress->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  cancel->click();

  EXPECT_TRUE(printer.Cancelled());
  printer.PrintLine("after the cancel");
  printer.EndDocument();
  EXPECT_FALSE(printer.Completed());
  // The earlier file is left byte for byte, and no temporary file is left beside it.
  EXPECT_EQ(ReadFileBytes(pdf), "an earlier summary");
  EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{"summary.pdf"});

  // Cancel is called directly here, without a printer dialogue; the target must not even be
  // created.
  QtPrinter fresh(PdfFile{dir.File("fresh.pdf")});
  fresh.PrintLine("half");
  fresh.Cancel();
  fresh.EndDocument();
  EXPECT_FALSE(fs::exists(dir.File("fresh.pdf")));
}

// The target's folder does not exist, so PrintPdf must answer false without creating that folder.
TEST(QtPrinter, AnUnwritableTargetIsReportedNotCreated) {
  TempFolder dir;
  const std::string pdf = dir.File("no-such-folder/summary.pdf");
  EXPECT_FALSE(PrintPdf(pdf, {"line"}));
  EXPECT_TRUE(FolderNames(dir.Path()).empty());
}

// Without a PdfFile, ChoosePrinter opens a QPrintDialog. The zero timer runs once the dialogue's
// own event loop is running, and it rejects the dialogue.
TEST(QtPrinter, CancellingThePrinterDialogueAnswersFalse) {
  QtPrinter printer;
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  EXPECT_FALSE(printer.ChoosePrinter());
}

}  // namespace
}  // namespace tide
