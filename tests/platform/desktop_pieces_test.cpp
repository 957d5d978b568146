// The splash window, the Price Monitor panel and the Print command's printer.
#include <gtest/gtest.h>

#include <optional>

#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "advice/print_chart.h"
#include "platform/help_window.h"
#include "platform/price_monitor_panel.h"
#include "platform/qt_screen_printer.h"
#include "platform/splash_window.h"
#include "io/file_bytes.h"
#include "state/window_title.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"
#include "support/temp_folder.h"

namespace tide {
namespace {

// Each field is found by "Monitor" plus its caption, and each starts out showing that caption as
// its text. The panel starts hidden.
TEST(PriceMonitorPanel, NamesEightFieldsShowingTheirCaptions) {
  QWidget parent;
  PriceMonitorPanel panel(&parent);
  EXPECT_EQ(panel.objectName(), "PriceMonitorPanel");
  EXPECT_EQ(panel.title(), "Price Monitor");
  const char* captions[] = {"Date", "Open", "High", "Low", "Close", "Cycle", "Phase", "Cursor"};
  for (int k = 0; k < kMonitorFieldCount; ++k) {
    auto* field = panel.findChild<QLabel*>(QString("Monitor") + captions[k]);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), captions[k]);
  }
  EXPECT_TRUE(panel.isHidden());
}

// After the window is resized to 1000 by 800, the panel holding the labels takes four fifths of
// each side and is centred. That gives 800 by 640 at 100, 80, one tenth of each side in from the
// edge.
TEST(SplashWindow, ShowsTheNameAndVersionOnAPanelOfFourFifthsOfTheScreen) {
  SplashWindow splash;
  splash.show();
  splash.resize(1000, 800);
  EXPECT_EQ(splash.objectName(), "SplashWindow");
  QStringList texts;
  for (const QLabel* label : splash.findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains("TIDE98"));
  EXPECT_TRUE(texts.contains("VERSION 4.1"));
  // The first label found is used, and its parent is taken as the panel whose geometry is checked.
  const QWidget* panel = splash.findChild<QLabel*>()->parentWidget();
  EXPECT_EQ(panel->geometry(), QRect(100, 80, 800, 640));
}

// Whether the first page of a PDF file is wider than tall; nothing without one.
std::optional<bool> PdfIsLandscape(const std::string& pdf) {
  // This matches the first /MediaBox whose origin is 0 0; capture 1 is the page width and capture
  // 2 the height. Latin-1 turns each byte of the binary file into exactly one character, so the
  // match cannot fail on invalid text.
  const QRegularExpressionMatch box =
      QRegularExpression(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+))").match(QString::fromLatin1(pdf));
  if (!box.hasMatch()) return std::nullopt;
  // A square page counts as not landscape.
  return box.captured(1).toDouble() > box.captured(2).toDouble();
}

// The printer is first pointed at a PDF path, and PrintChart then draws the chart and its heading
// into that file.
TEST(QtScreenPrinter, PrintsTheCapturedScreenIntoAPdfFileWholeUnderItsHeading) {
  TempFolder folder;
  const QString path = QString::fromStdString(folder.File("chart.pdf"));
  AppState app;
  RecordingUi ui;
  RecordingPriceMonitor monitor;
  // Only bar 10 is filled in: it is the last bar, with its close and its date number. The date
  // appears in the heading checked at the end.
  app.store.LastBar = 10;
  app.store.BarClose[10] = 100;
  app.store.BarDate[10] = 960712;
  ui.SetWindowTitle(RunTitle("CYCLE20.TXT"));
  QWidget window;
  window.resize(320, 200);
  QtScreenPrinter printer(&window);
  printer.PrintToPdf(path);
  PrintChart(app, ui, monitor, printer, {2024, 12, 13});
  const std::string pdf = ReadFileBytes(path.toStdString()).value_or("");
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  // No file named after the PDF with .tmp added may be left beside it.
  EXPECT_FALSE(QFile::exists(path + ".tmp"));

  // The page has the screen's shape.
  const QSize screen = window.screen()->geometry().size();
  // Without SetLandscape, the page is landscape exactly when the screen is wider than it is tall.
  EXPECT_EQ(PdfIsLandscape(pdf), screen.width() > screen.height());
  QtScreenPrinter wide(&window);
  wide.PrintToPdf(QString::fromStdString(folder.File("wide.pdf")));
  // Calling SetLandscape before anything is drawn makes the page wide, whatever the screen's
  // shape.
  wide.SetLandscape(true);
  wide.DrawText({720, 720, 7200, 300}, "wide");
  wide.EndDocument();
  EXPECT_EQ(PdfIsLandscape(ReadFileBytes(folder.File("wide.pdf")).value_or("")), true);
  // Neither successful print may raise a message.
  EXPECT_TRUE(ui.messages.empty());

  // A PDF that cannot be written is said, with the system's reason.
  QtScreenPrinter full(&window);
  // /dev/full can be opened, but every write to it fails for lack of space, so the failure shows
  // only when the PDF is written.
  full.PrintToPdf(QStringLiteral("/dev/full"));
  PrintChart(app, ui, monitor, full, {2024, 12, 13});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Print Error");
  // The message is a fixed line, then the path and the system's reason, joined by a colon.
  EXPECT_EQ(ui.messages[0].text, "The screen could not be printed.\n/dev/full: No space left on device");

  // The heading check needs the external pdftotext program. Without it the test is skipped, but
  // only after all the checks above have run.
  const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (program.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QProcess text;
  // Passing "-" as the output makes pdftotext write the text to standard output.
  text.start(program, {path, QStringLiteral("-")});
  text.waitForFinished();
  // simplified() folds line breaks and runs of spaces into single spaces, so the heading can be
  // matched as one line.
  const QString heading = QString::fromUtf8(text.readAllStandardOutput()).simplified();
  EXPECT_TRUE(heading.contains("CYCLE20.TXT last bar 1996-07-12 printed 2024-12-13")) << heading.toStdString();
}

// ShowContents both loads the given file and makes the window visible.
TEST(HelpWindow, ShowsTheDocumentItIsGiven) {
  TempFolder folder;
  const std::string path = folder.Write("TIDE.html", "<html><body><h1>Loading a security</h1></body></html>");
  HelpWindow help;
  help.ShowContents(path);
  EXPECT_TRUE(help.isVisible());
  EXPECT_TRUE(help.toPlainText().contains("Loading a security"));
}

// Each key must close the window. The window is shown again before the next key is tried.
TEST(HelpWindow, ClosesWithEscapeAndCtrlW) {
  TempFolder folder;
  const std::string path = folder.Write("TIDE.html", "<html><body>help</body></html>");
  HelpWindow help;
  // The two keys tried are Escape alone and Ctrl+W.
  for (const QKeyCombination key : {QKeyCombination(Qt::Key_Escape), Qt::ControlModifier | Qt::Key_W}) {
    help.ShowContents(path);
    ASSERT_TRUE(help.isVisible());
    // As the window system delivers it: to the window's focus widget.
    QTest::keyClick(help.windowHandle(), key.key(), key.keyboardModifiers());
    EXPECT_FALSE(help.isVisible()) << key.key();
  }
}

}  // namespace
}  // namespace tide
