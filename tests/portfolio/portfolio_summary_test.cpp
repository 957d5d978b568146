// The unattended portfolio summary over a recording printer.
#include "portfolio/portfolio_summary.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shell/analysis_run.h"
#include "engine/number_text.h"
#include "import/master_test_support.h"
#include "portfolio/portfolio_commands.h"
#include "portfolio/portfolio_file.h"
#include "state/window_title.h"
#include "support/recording_charts.h"
#include "support/recording_printer.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"
#include "writers/ascii_writer.h"
#include "writers/csi_writer.h"
#include "writers/metastock_writer.h"

namespace tide {
namespace {

// These seven lines open every summary page before any security line; Body() skips exactly this
// many lines from the front.
const std::vector<std::string> kPageHead = {
    "  ",
    "  ",
    "  ",
    "                                     TIDE98 UNATTENDED PORTFOLIO SUMMARY",
    "    Security           Date     Open    High    Low     Close  Cycle   Phase   Mode    Trend   Sinewave",
    "    --------           ----     ----    ----    ---     -----  -----   -----   ----    -----   --------",
    "  ",
};

// count daily bars of a 20-bar cycle around 100, the last one closing at lastClose.
SampleBars Bars(int count, double lastClose) {
  SampleBars bars;
  for (int k = 0; k < count; ++k) {
    // One full sine period every 20 bars, swinging 10 either side of 100; high and low sit one
    // above and one below that midpoint.
    const double mid = 100 + 10 * std::sin(2 * 3.14159 * k / 20);
    // Each date is a year-month-day number with 28 days per month. For example, k = 199 gives
    // 980000 + 100*(7+1) + 3 + 1 = 980804, the date the first summary test expects.
    bars.push_back({980000 + 100 * (k / 28 + 1) + k % 28 + 1, mid, mid + 1, mid - 1, mid});
  }
  // Only the final close is replaced, so tests can find that exact number in the printed line.
  bars.back().close = lastClose;
  return bars;
}

// A home folder with ASCII securities and a portfolio of entries naming them.
struct SummaryFixture {
  TempFolder dir;
  AppState app;
  RecordingUi ui;
  RecordingViews screen;
  RecordingPrinter printer;

  // Setting the home folder once makes LoadPortfolio and the readers resolve every file inside the
  // temporary folder.
  SummaryFixture() { app.shell.HomeFolder = dir.Path(); }
  void Security(const std::string& name, const SampleBars& bars) { dir.Write(name, AsciiFileText(bars, name)); }
  void Portfolio(const std::vector<std::string>& names) {
    std::string text;
    // Each entry is the 15-character ASCII data-type field, then the folder and a slash, then the
    // marker and the file name, ending in CR LF. Loading it fills both portfolio lists.
    for (const std::string& name : names) text += "ASCII       TXT" + dir.Path() + "/***" + name + "\r\n";
    dir.Write("Portfolo.DAT", text);
    LoadPortfolio(app, ui, screen.files);
  }
  std::vector<std::string> Body() const {
    // Fewer lines than the head plus the closing line means the page was never printed; returning
    // early avoids building an invalid range.
    if (printer.lines.size() < kPageHead.size() + 1) return {};
    // Drops the page head and the one closing line, leaving one line per portfolio entry.
    return {printer.lines.begin() + static_cast<std::ptrdiff_t>(kPageHead.size()), printer.lines.end() - 1};
  }
};

TEST(SummaryPrint, PrintsHeadOneLinePerEntryAndClosingLine) {
  SummaryFixture f;
  f.Security("A.TXT", Bars(200, 1234.5));
  f.Portfolio({"A.TXT", "MISSING.TXT", "A.TXT"});
  f.app.shell.PortfolioRecordsSelected = 1;
  PrintPortfolioSummary(f.app, f.ui, f.screen.files, f.screen.status, f.printer);

  // Three entries give three body lines, even though one file is missing and another entry
  // repeats.
  ASSERT_EQ(f.printer.lines.size(), kPageHead.size() + 3 + 1);
  EXPECT_EQ(std::vector<std::string>(f.printer.lines.begin(), f.printer.lines.begin() + 7), kPageHead);
  EXPECT_EQ(f.printer.lines.back(), "  ");
  // The printer is chosen first and the font set second, before any line; "end" closes the job
  // last.
  EXPECT_EQ(f.printer.calls.front(), "choose");
  EXPECT_EQ(f.printer.calls[1], "font");
  EXPECT_EQ(f.printer.calls.back(), "end");
  EXPECT_EQ(f.printer.face, FontFace::FixedPitch);
  EXPECT_EQ(f.printer.points, 12);

  const std::vector<std::string> body = f.Body();
  // Name padded to 18, date, and a close of 1234.5 filling seven of its eight places.
  EXPECT_EQ(body[0].substr(0, 32), "    A.TXT              980804   ");
  EXPECT_EQ(body[0].substr(56, 8), "1234.50 ");
  // The unreadable file is reported by its reader and its line says so:
  // never another security's numbers under its name.
  ASSERT_EQ(f.ui.messages.size(), 1u);
  // The warning comes from the ASCII reader itself, under its own title.
  EXPECT_EQ(f.ui.messages[0].title, "ASCII File Warning");
  EXPECT_EQ(body[1], "    MISSING.TXT       not read: no such file");
  // The same security twice is analysed and printed twice.
  EXPECT_EQ(body[2], body[0]);

  // PortfolioIndex ends at the entry count (3) after walking every entry, while the list cursor
  // stays at 1.
  EXPECT_EQ(f.app.shell.PortfolioIndex, 3);
  EXPECT_EQ(f.app.shell.PortfolioRecordsSelected, 1);
  // The title names A.TXT, the security analysed last.
  EXPECT_EQ(f.ui.title, RunTitle("A.TXT"));
  // The file panel is hidden for the run, and the cursor is back to default at the end.
  EXPECT_FALSE(f.screen.files.visible.at(FilePart::Panel));
  EXPECT_EQ(f.ui.cursors.back(), Cursor::Default);
  // This three-entry run yields to the UI exactly three times.
  EXPECT_EQ(f.ui.yields, 3);
}

// With no entries the job still prints the head and the closing line, then ends. PortfolioIndex
// counts zero entries walked.
TEST(SummaryPrint, EmptyPortfolioPrintsHeadAndClosingLineOnly) {
  SummaryFixture f;
  f.Portfolio({});
  PrintPortfolioSummary(f.app, f.ui, f.screen.files, f.screen.status, f.printer);
  std::vector<std::string> expected = kPageHead;
  expected.push_back("  ");
  EXPECT_EQ(f.printer.lines, expected);
  EXPECT_EQ(f.printer.calls.back(), "end");
  EXPECT_EQ(f.app.shell.PortfolioIndex, 0);
}

TEST(SummaryPrint, AJobStoppedByTheUserLoadsNoFurtherEntry) {
  SummaryFixture f;
  f.Security("A.TXT", Bars(100, 100));
  f.Security("B.TXT", Bars(300, 100));
  f.Portfolio({"A.TXT", "B.TXT"});
  // The recording printer reports a cancel once the head and one body line are out, so the summary
  // must stop before loading B.TXT.
  f.printer.cancelAfterLines = static_cast<int>(kPageHead.size()) + 1;
  PrintPortfolioSummary(f.app, f.ui, f.screen.files, f.screen.status, f.printer);
  EXPECT_EQ(f.Body().size(), 1u);
  // Bars are stored from index 5 on, so A.TXT's 100 bars end at 104, while B.TXT's 300 would have
  // ended at 304.
  EXPECT_EQ(f.app.store.LastBar, 104);  // B.TXT was never loaded
  EXPECT_EQ(f.printer.calls.back(), "end");
}

// Cancelling the printer choice stops everything: nothing is loaded (LastBar 0), PortfolioIndex
// stays -1 and no title is set.
TEST(SummaryPrint, CancelledPrinterSelectionLoadsAndPrintsNothing) {
  SummaryFixture f;
  f.Security("A.TXT", Bars(100, 100));
  f.Portfolio({"A.TXT"});
  f.printer.choose = false;
  PrintPortfolioSummary(f.app, f.ui, f.screen.files, f.screen.status, f.printer);
  EXPECT_EQ(f.printer.calls, std::vector<std::string>{"choose"});
  EXPECT_EQ(f.app.store.LastBar, 0);
  EXPECT_EQ(f.app.shell.PortfolioIndex, -1);
  EXPECT_TRUE(f.ui.title.empty());
  // The command is not left busy after this early return.
  EXPECT_FALSE(f.app.shell.Commands.Busy());
}

TEST(SummaryPrint, FastLoadFollowsTheSettings) {
  SummaryFixture f;
  f.Security("A.TXT", Bars(300, 100));
  f.Portfolio({"A.TXT"});
  f.app.settings.FastLoad = 1;
  PrintPortfolioSummary(f.app, f.ui, f.screen.files, f.screen.status, f.printer);
  EXPECT_EQ(f.app.store.LastBar, 304);
  // FastLoad keeps only the last 150 bars: 300 bars end at 304, so the first one kept is 154.
  EXPECT_EQ(f.app.store.FirstBar, 304 - 150);
}

// A.TXT's 200 bars load first. ONE.TXT then leaves a single bar at index 5, and its line shows
// that bar, not one left over from A.TXT.
TEST(SummaryPrint, SingleLoadedBarPrintsItsPricesWithinTheStore) {
  SummaryFixture f;
  f.Security("A.TXT", Bars(200, 100));
  // A high of 10 or more keeps the prices as they are (no rescaling).
  SampleBars one = {{990105, 9.5, 12, 0.25, 0.5}};
  f.Security("ONE.TXT", one);
  f.Portfolio({"A.TXT", "ONE.TXT"});
  PrintPortfolioSummary(f.app, f.ui, f.screen.files, f.screen.status, f.printer);
  const std::vector<std::string> body = f.Body();
  ASSERT_EQ(body.size(), 2u);
  EXPECT_EQ(f.app.store.FirstBar, 5);
  EXPECT_EQ(f.app.store.LastBar, 5);
  // Each price in a field of 8: one blank before 9.50, three before .25 and .50.
  EXPECT_EQ(body[1].substr(0, 64), std::string("    ONE.TXT           ") + " 990105   " + " 9.50   " + "12.00   " +
                                       "   .25  " + "   .50  ");
}

// After the summary the window shows what the store holds: the last security
// read, redrawn with its own trades, titled by its name, and the current one.
TEST(SummaryPrint, TheWindowShowsTheLastSecurityRead) {
  SummaryFixture f;
  // Attaching recording charts lets the test count redraws; the whole summary ends with exactly
  // one.
  RecordingCharts charts;
  f.app.charts = &charts;
  f.Security("A.TXT", Bars(200, 1234.5));
  f.Security("B.TXT", Bars(150, 99.5));
  f.Portfolio({"A.TXT", "B.TXT", "MISSING.TXT"});
  PrintPortfolioSummary(f.app, f.ui, f.screen.files, f.screen.status, f.printer);
  EXPECT_EQ(charts.calls, std::vector<std::string>{"redraw"});
  EXPECT_EQ(f.ui.title, RunTitle("B.TXT"));
  const AnalysisStore& s = f.app.store;
  // 99.5 is B.TXT's last close, so the unreadable MISSING.TXT after it changed nothing in the
  // store.
  EXPECT_EQ(s.BarClose[s.LastBar], 99.5f);
  EXPECT_EQ(s.CurrentBar, s.LastBar + 1);  // the trades were simulated over it
  ASSERT_TRUE(f.app.shell.Current.has_value());
  EXPECT_EQ(f.app.shell.Current->SecurityName, "B.TXT");
  EXPECT_EQ(f.app.shell.SecurityName, "B.TXT");
}

// Master-file entries pack their numbers into the data-type field. The shell's numbers are zeroed
// after AddToPortfolio, so the summary must recover record length, file number and price code from
// the entry alone.
TEST(SummaryPrint, MasterFileEntryLoadsTheSecurityItsTypeFieldPacks) {
  struct Case {
    const char* name;
    const char* dataType;
    const char* fileName;
    std::string bytes;
    std::int16_t recordLength, fileNumber;
    double priceCode;
  };
  const SampleBars bars = Bars(80, 123.5);
  // CompuTrac names its file by file number (F17.DAT) and uses a record length; CSI uses a
  // three-digit file number (F045.DTA) and a price code.
  const Case cases[] = {
      {"CompuTrac, record length 24, file 17", "CompuTrac      ", "F17.DAT", ComputracFileBytes(bars, 24), 24, 17, 0},
      {"CSI, price code 2, file 45", "CSI            ", "F045.DTA", CsiFileBytes(bars, 2), 0, 45, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SummaryFixture f;
    // An empty Portfolo.DAT is written and loaded, so AddToPortfolio starts from an empty list.
    f.Portfolio({});
    f.dir.Write(c.fileName, c.bytes);
    ShellState& shell = f.app.shell;
    shell.DataType = c.dataType;
    shell.DataPath = f.dir.Path() + "/";
    shell.SecurityName = "GOLD";
    shell.RecordLength = c.recordLength;
    shell.DataFileNumber = c.fileNumber;
    shell.CsiPriceCode = c.priceCode;
    // LocationOf takes the shell fields just set as the location that AddToPortfolio packs into
    // the entry.
    shell.Current = LocationOf(shell);
    AddToPortfolio(f.app, f.ui, f.screen.files);
    // Only the entry tells the summary where the security is.
    shell.RecordLength = shell.DataFileNumber = 0;
    shell.CsiPriceCode = 0;
    PrintPortfolioSummary(f.app, f.ui, f.screen.files, f.screen.status, f.printer);
    EXPECT_TRUE(f.ui.messages.empty());
    // After the summary the shell fields hold the numbers unpacked from the entry.
    EXPECT_EQ(shell.DataFileNumber, c.fileNumber);
    EXPECT_EQ(shell.RecordLength, c.recordLength);
    EXPECT_EQ(shell.CsiPriceCode, c.priceCode);
    const std::vector<std::string> body = f.Body();
    ASSERT_EQ(body.size(), 1u);
    // The line shows the security name GOLD, not the data file's name.
    EXPECT_EQ(body[0].substr(0, 22), "    GOLD              ");
    EXPECT_EQ(body[0].substr(56, 8), "123.50  ");
  }
}

}  // namespace
}  // namespace tide
