// The headless front: tide98 analyze, render, list, summary, portfolio,
// --help, --version.
#include "app/command_line.h"

#include <ostream>

#include "app/console_ui.h"
#include "app/advise_command.h"
#include "app/command_arguments.h"
#include "app/list_command.h"
#include "app/output_clash.h"
#include "io/home_folder.h"
#include "app/load_sources.h"
#include "app/portfolio_command.h"
#include "app/render_command.h"
#include "app/summary_command.h"
#include "engine/number_text.h"
#include "portfolio/export_series.h"
#include "portfolio/summary_line.h"
#include "state/app_state.h"

namespace tide {
namespace {

// Written to out with status 0 for --help, and to err with status 2 after a mistake.
constexpr const char* kUsage =
    "Usage: tide98 [--home DIR]      the desktop program\n"
    "       tide98 analyze [--fast] [--csv OUT] [--type TYPE] SOURCE...\n"
    "       tide98 render [--fast] [--type TYPE] [--home DIR] [--spacing N] [--view-end B]\n"
    "                     [--size WxH] SOURCE... (--png OUT | --pdf OUT | --svg OUT | --ops OUT)\n"
    "       tide98 advise [--fast] [--type TYPE] [--bar B]... [--from B] SOURCE...\n"
    "       tide98 list DIR\n"
    "       tide98 summary [--home DIR] [--pdf OUT]\n"
    "       tide98 portfolio list|add|delete|sort [--home DIR] ...\n"
    "       tide98 --help | --version\n"
    "\n"
    "Loads each SOURCE in turn into one analysis store, analyses it and simulates\n"
    "the trades, and prints its summary line followed by the stop in force on its\n"
    "last bar.\n"
    "\n"
    "  --fast       Fast Load: analyse only the last 151 bars\n"
    "  --csv OUT    write the comma-separated export of the last SOURCE to OUT\n"
    "  --type TYPE  the data type of every SOURCE; without it the type follows\n"
    "               each SOURCE's name (see README.md)\n"
    "  --help       show this text\n"
    "  --version    show the version\n"
    "\n"
    "A SOURCE in a CompuTrac, MetaStock or CSI directory is DIR:K, the K-th\n"
    "security that tide98 list DIR prints (--type computrac, metastock or csi).\n"
    "\n"
    "advise loads the SOURCEs the same way and prints the Trade Wizard's advice for\n"
    "the last bar of the last SOURCE, or for the bars named (tide98 advise --help).\n"
    "\n"
    "summary writes the unattended portfolio summary of the portfolio in the home\n"
    "folder (or DIR) to standard output, or with --pdf prints it into the PDF file\n"
    "OUT; portfolio lists, adds to, deletes from and sorts that portfolio\n"
    "(tide98 portfolio --help).\n"
    "\n"
    "render draws the charts of the loaded SOURCEs once and writes them as an image\n"
    "or as the display list (tide98 render --help).\n";

// The source options plus the export's path; an empty csv means no export.
struct AnalyzeOptions : SourceOptions {
  std::string csv;
};

int Analyze(const AnalyzeOptions& options, std::ostream& out, std::ostream& err) {
  AppState app;
  // The clash is checked only when --csv is given, before any source is loaded, against the
  // sources and the home folder opened read-only; a clash ends with status 2 and nothing is read
  // or written.
  if (const std::optional<std::string> clash =
          options.csv.empty() ? std::nullopt
                              : OutputClash(options.csv, options.sources, HomeFolder("", HomeUse::ReadOnly))) {
    err << "tide98: " << *clash << "; choose another output\n";
    return 2;
  }
  ConsoleUi ui(err);
  bool lastRead = false;
  // The callback runs once for each SOURCE in turn, so lastRead ends up holding whether the last
  // one was read; an unreadable source gets its not-read line and the loop goes on.
  const int status = LoadSources(app, ui, options, err, [&](const SourceLoad& load) {
    lastRead = load.read;
    if (!load.read) {
      out << NotReadLine(load.name, load.cause) << '\n';
      return;
    }
    const AnalysisStore& s = app.store;
    // The summary line, a blank, then the stop in force on the last bar in the price text.
    out << SummaryLine(s, app.shell.SecurityName) << ' ' << FormatPrice(s.StopLine[s.LastBar]) << '\n';
  });
  // Status 2 from the loading ends the command before any export.
  if (status == 2) return status;
  // The export is the last SOURCE's: none when it could not be read.
  if (!options.csv.empty() && lastRead) ExportSeries(app.store, options.csv, ui);
  // A failure recorded by the console ui, the export's among them, gives status 1; otherwise the
  // load's status stands.
  return ui.Failed() ? 1 : status;
}

int ParseAnalyze(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  AnalyzeOptions options;
  // The walk starts at args[1], after the word "analyze".
  const ArgumentWalk walk = WalkArguments(
      args, 1,
      [&](const std::string& option, const std::string* value) {
        if (option == "--fast") {
          options.fast = true;
          return OptionUse::Alone;
        }
        // A missing value falls through to Unknown; the same option given twice keeps the later
        // value.
        if ((option == "--csv" || option == "--type") && value != nullptr) {
          (option == "--csv" ? options.csv : options.type) = *value;
          return OptionUse::WithValue;
        }
        return option == "--help" ? OptionUse::End : OptionUse::Unknown;
      },
      options.sources);
  if (const std::optional<int> status = WalkExitStatus(walk, kUsage, out, err)) return *status;
  if (options.sources.empty()) {
    err << "tide98: analyze needs at least one SOURCE\n" << kUsage;
    return 2;
  }
  return Analyze(options, out, err);
}

}  // namespace

// The desktop is asked for with no arguments or with exactly "--home DIR", and DIR goes to home;
// anything else is a command.
bool DesktopRequested(const std::vector<std::string>& args, std::string& home) {
  if (args.empty()) return true;
  if (args.size() != 2 || args[0] != "--home") return false;
  home = args[1];
  return true;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const PlatformServices& platform) {
  // No arguments prints the usage to err with status 2, while --help or -h prints it to out with
  // status 0.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    (args.empty() ? err : out) << kUsage;
    return args.empty() ? 2 : 0;
  }
  if (args[0] == "--version") {
    out << "tide98 " << TIDE_VERSION << '\n';
    return 0;
  }
  // Each command receives all of args, its own word included, and its walk starts after that word.
  if (args[0] == "analyze") return ParseAnalyze(args, out, err);
  if (args[0] == "render") return RunRenderCommand(args, out, err, platform.makeChartImage);
  if (args[0] == "advise") return RunAdviseCommand(args, out, err);
  if (args[0] == "list") return RunListCommand(args, out, err);
  if (args[0] == "summary") return RunSummaryCommand(args, out, err, platform);
  if (args[0] == "portfolio") return RunPortfolioCommand(args, out, err);
  // An unknown command word is named, followed by the usage, with status 2.
  err << "tide98: unknown command '" << args[0] << "'\n" << kUsage;
  return 2;
}

}  // namespace tide
