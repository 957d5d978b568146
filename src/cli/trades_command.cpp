// tide98 trades: the trade list and figures of the last SOURCE.
#include "cli/trades_command.h"

#include <ostream>

#include "advice/trade_text.h"
#include "cli/console_ui.h"
#include "cli/csv_source_options.h"
#include "engine/trade_list.h"
#include "io/output_file.h"
#include "portfolio/export_series.h"

namespace tide {
namespace {

// Prints a heading, then either the store's no-trades text or the trade table followed by the
// figures computed from the same trades.
void PrintTrades(const AnalysisStore& s, const std::vector<Trade>& trades, const std::string& name, std::ostream& out) {
  out << "Trades of " << name << ": the stop-and-reverse simulation on past data, before costs\n\n";
  if (trades.empty())
    out << NoTradesText(s) << '\n';
  else
    out << TradeTable(s, trades) << '\n' << FiguresText(FiguresOf(trades));
}

int Trades(const CsvSourceOptions& options, const CommandIo& io) {
  AppState app;
  ConsoleUi ui(io.err);
  SourceLoad last;
  // The callback runs once per SOURCE and overwrites last each time, so afterwards it describes
  // only the final SOURCE.
  const int status = LoadSources(app, ui, options, io.err, [&last](const SourceLoad& load) { last = load; });
  // A status of 2 is returned at once; any other status is kept and returned at the end unless a
  // message was shown.
  if (status == 2) return status;
  // The trades of another security than the last SOURCE would be the wrong ones.
  if (!last.read) {
    io.err << "tide98: no trades: " << last.name << " was not read: " << last.cause << '\n';
    return 1;
  }

  const AnalysisStore& s = app.store;
  // The store now holds the bars of the last SOURCE, which the check above requires to have been
  // read.
  const std::vector<Trade> trades = TradeList(s);
  // A list written to standard output is printed alone, for a pipe to read.
  if (options.csv != "-") PrintTrades(s, trades, last.name, io.out);
  if (!options.csv.empty()) {
    const WriteOutcome written = WriteOutputFile(options.csv, TradeCsv(s, trades));
    // A failed write is reported through the console UI, which makes ui.Failed() true and the exit
    // status 1.
    if (!written.ok) ui.ShowMessage(ExportFailureText(options.csv, written.reason), kExportWarningTitle);
  }
  return ui.Failed() ? 1 : status;
}

int RunTrades(const std::vector<std::string>& args, const CommandIo& io) {
  CsvSourceOptions options;
  // A status from parsing, such as a usage error, ends the command before any source is loaded.
  if (const std::optional<int> status = ParseCsvSourceOptions(args, TradesCommand(), options, io)) return *status;
  return Trades(options, io);
}

}  // namespace

const Command& TradesCommand() {
  // Built on the first call and shared by every later call.
  static const Command command{
      "trades", "trades [--fast] [--type TYPE] [--csv OUT] SOURCE...",
      "Loads each SOURCE in turn as analyze does, and prints the trades of the\n"
      "last one's stop-and-reverse simulation, a line each (the last one still\n"
      "open, marked to the last close), then the figures: net profit, winners and\n"
      "losers, average and largest win and loss, profit factor, largest drawdown\n"
      "and the open trade's profit. These are the simulation's trades on past\n"
      "data, before costs.\n"
      "\n"
      "  --fast       Fast Load: analyse only the last 151 bars\n"
      "  --csv OUT    also write the trades, comma-separated, to OUT; with\n"
      "               - they go to standard output, alone\n"
      "  --type TYPE  the data type of every SOURCE; without it the type follows\n"
      "               each SOURCE's name (see README.md)\n",
      RunTrades};
  return command;
}

}  // namespace tide
