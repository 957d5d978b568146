// The unattended portfolio summary.
#include "portfolio/portfolio_summary.h"

#include "portfolio/portfolio_entry.h"
#include "import/reader_dispatch.h"
#include "engine/engine.h"
#include "engine/rounding.h"
#include "state/window_title.h"
#include "portfolio/summary_line.h"

namespace tide {
namespace {

constexpr const char* kBlankLine = "  ";

}  // namespace

std::vector<std::string> SummaryPageHead() {
  return {
      kBlankLine,
      kBlankLine,
      kBlankLine,
      std::string(37, ' ') + "TIDE98 UNATTENDED PORTFOLIO SUMMARY",
      "    Security           Date     Open    High    Low     Close  Cycle   Phase   Mode    Trend   Sinewave",
      "    --------           ----     ----    ----    ---     -----  -----   -----   ----    -----   --------",
      kBlankLine,
  };
}

namespace {

void PrintSummaryPage(AppState& app, Ui& ui, FilePanelView& files, StatusLineView& status, Printer& printer) {
  ShellState& shell = app.shell;

  files.Show(FilePart::Panel, false);
  ui.YieldToEvents();
  if (!printer.ChoosePrinter()) return;
  // The columns line up only in a fixed-pitch face.
  printer.SetFont(FontFace::FixedPitch, kSummaryFontPoints);
  for (const std::string& line : SummaryPageHead()) printer.PrintLine(line);

  const int count = static_cast<int>(shell.PortfolioRecords.size());
  int index = 0;
  bool anyRead = false;
  for (; index < count && !printer.Cancelled(); ++index) {
    shell.PortfolioIndex = SaturateToInteger(index);
    ui.SetCursor(Cursor::Busy);
    files.Show(FilePart::Panel, false);
    // A reader's message box could let the list change under the loop.
    if (index >= static_cast<int>(shell.PortfolioRecords.size())) break;
    const std::string entry = shell.PortfolioRecords[static_cast<std::size_t>(index)];
    const SecurityLocation before = LocationOf(shell);
    // The lists hold only entries with the marker; anything else names nothing.
    if (!UnpackPortfolioEntry(shell, entry)) continue;
    const std::string name = shell.SecurityName;
    // An entry of which no bar was read leaves the store and the security as
    // they were, and its line says so instead of showing another's numbers.
    const ReadOutcome read = ReadSecurity(app, ui, status, ReaderTests::All, true, before);
    if (!read.read) {
      printer.PrintLine(NotReadLine(name, read.cause));
      continue;
    }
    ui.SetWindowTitle(RunTitle(shell.SecurityName));
    AnalyzeBars(app.store);
    printer.PrintLine(SummaryLine(app.store, shell.SecurityName));
    anyRead = true;
  }
  shell.PortfolioIndex = SaturateToInteger(index);
  // The window shows what the store now holds, the last security read, with
  // its own trades: the chart, the title, the Price Monitor and the Wizard
  // agree on one security.
  if (anyRead) {
    SimulateTrades(app.store);
    if (app.charts != nullptr) app.charts->RedrawCharts();
  }

  ui.YieldToEvents();
  printer.PrintLine(kBlankLine);
  printer.EndDocument();
  if (const std::string failure = printer.Failure(); !failure.empty() && !printer.Cancelled())
    ui.ShowMessage(std::string(kSummaryFailureText) + "\n" + failure, kSummaryFailureTitle);
  ui.YieldToEvents();
  ui.SetCursor(Cursor::Default);
}

}  // namespace

// It loads securities as a run does, so it waits for a running command.
void PrintPortfolioSummary(AppState& app, Ui& ui, FilePanelView& files, StatusLineView& status, Printer& printer) {
  app.shell.Commands.RunOrQueue(
      [&app, &ui, &files, &status, &printer] { PrintSummaryPage(app, ui, files, status, printer); });
}

}  // namespace tide
