// tide98 analyze: one summary line per SOURCE, the export of the last.
#include "cli/analyze_command.h"

#include <ostream>

#include "cli/console_ui.h"
#include "cli/csv_source_options.h"
#include "engine/number_text.h"
#include "portfolio/export_series.h"
#include "portfolio/summary_line.h"

namespace tide {
namespace {

// Loads every SOURCE into the one AppState, printing for each either its not-read line or its
// summary line followed by the stop in force on its last bar. Each callback overwrites lastRead,
// so after loading it holds only the last SOURCE's read flag.
int Analyze(const CsvSourceOptions& options, const CommandIo& io) {
  AppState app;
  ConsoleUi ui(io.err);
  bool lastRead = false;
  const int status = LoadSources(app, ui, options, io.err, [&](const SourceLoad& load) {
    lastRead = load.read;
    if (!load.read) {
      io.out << NotReadLine(load.name, load.cause) << '\n';
      return;
    }
    const AnalysisStore& s = app.store;
    // StopLine at LastBar is the stop on the source's final bar, formatted as a price after one
    // space.
    io.out << SummaryLine(s, app.shell.SecurityName) << ' ' << FormatPrice(s.StopLine[s.LastBar]) << '\n';
  });
  // A status of 2 from loading ends the command before any export is written.
  if (status == 2) return status;
  // The export is the last SOURCE's: none when it could not be read.
  if (!options.csv.empty() && lastRead) ExportSeries(app.store, options.csv, ui);
  // Any message shown through ConsoleUi, by a reader or by the export, makes the exit status 1;
  // otherwise loading's status passes through.
  return ui.Failed() ? 1 : status;
}

int RunAnalyze(const std::vector<std::string>& args, const CommandIo& io) {
  CsvSourceOptions options;
  if (const std::optional<int> status = ParseCsvSourceOptions(args, AnalyzeCommand(), options, io)) return *status;
  return Analyze(options, io);
}

}  // namespace

const Command& AnalyzeCommand() {
  // Built once on the first call, so the command table and RunAnalyze's usage use the same object.
  static const Command command{
      "analyze", "analyze [--fast] [--csv OUT] [--type TYPE] SOURCE...",
      "Loads each SOURCE in turn into one analysis store, analyses it and simulates\n"
      "the trades, and prints its summary line followed by the stop in force on its\n"
      "last bar.\n"
      "\n"
      "  --fast       Fast Load: analyse only the last 151 bars\n"
      "  --csv OUT    write the comma-separated export of the last SOURCE to OUT\n"
      "               (- for standard output)\n"
      "  --type TYPE  the data type of every SOURCE; without it the type follows\n"
      "               each SOURCE's name (see README.md)\n",
      RunAnalyze};
  return command;
}

}  // namespace tide
