// tide98 summary [--home DIR] [--pdf OUT]
#include "cli/summary_command.h"

#include <ostream>

#include "state/app_state.h"
#include "cli/console_ui.h"
#include "cli/option_parser.h"
#include "cli/output_clash.h"
#include "io/home_folder.h"
#include "state/printer.h"
#include "shell/settings_file.h"
#include "import/reader_contract.h"
#include "portfolio/portfolio_entry.h"
#include "portfolio/portfolio_file.h"
#include "portfolio/portfolio_summary.h"
#include "portfolio/type_field.h"

namespace tide {
namespace {

// The page goes to a stream: the same lines the printer gets, blanks and all.
class StreamPrinter final : public Printer {
 public:
  explicit StreamPrinter(std::ostream& out) : out_(out) {}
  bool ChoosePrinter() override { return true; }
  void SetFont(FontFace, int) override {}
  void PrintLine(std::string_view text) override { out_ << text << '\n'; }
  void EndDocument() override { out_.flush(); }

 private:
  std::ostream& out_;
};

// What an output must not overwrite of an entry: its data file, or its master
// directory's files (DIR:K).
std::string EntrySource(const std::string& entry) {
  ShellState shell;
  if (!UnpackPortfolioEntry(shell, entry)) return "";
  if (IsMasterFileType(shell.DataType)) return shell.DataPath + ":1";
  return DataFilePath(shell, shell.SecurityName);
}

int RunSummary(const std::vector<std::string>& args, const CommandIo& io) {
  std::ostream& out = io.out;
  std::ostream& err = io.err;
  const PlatformServices& platform = io.platform;
  std::string homeOverride, pdf;
  const std::string usage = UsageOf(SummaryCommand());
  std::vector<std::string> operands;
  const std::vector<Option> accepted = {
      {"--home", true, [&homeOverride](const std::string& value) {
         homeOverride = value;
         return true;
       }},
      {"--pdf", true, [&pdf](const std::string& value) {
         pdf = value;
         return true;
       }},
  };
  if (const std::optional<int> status = ParseOptions(args, 1, accepted, usage, operands, out, err)) return *status;
  if (!operands.empty()) {
    err << "tide98: summary takes no operands\n" << usage;
    return 2;
  }
  AppState app;
  // The summary only reads: a missing home folder is an empty portfolio.
  app.shell.HomeFolder = HomeFolder(homeOverride, HomeUse::ReadOnly);
  if (app.shell.HomeFolder.empty()) {
    err << "tide98: no home folder for " << kPortfolioFileName << " (use --home DIR)\n";
    return 1;
  }
  if (!pdf.empty() && !platform.printToPdf) {
    err << "tide98: this build of tide98 cannot write PDF files\n";
    return 1;
  }
  ConsoleUi ui(err);
  NoFilePanel files;
  NoStatusLine status;
  if (!ReadPortfolio(app, ui, files)) return 1;
  if (!pdf.empty()) {
    std::vector<std::string> sources;
    for (const std::string& entry : app.shell.PortfolioRecords) sources.push_back(EntrySource(entry));
    if (const std::optional<std::string> clash = OutputClash(pdf, sources, app.shell.HomeFolder)) {
      err << "tide98: " << *clash << "; choose another output\n";
      return 2;
    }
  }
  // Fast Load and the rest come from Setup.DAT, as at the desktop's start-up.
  GetSetup(app, ui);
  if (pdf.empty()) {
    StreamPrinter printer(out);
    PrintPortfolioSummary(app, ui, files, status, printer);
  } else if (!platform.printToPdf(pdf,
                                  [&](Printer& printer) { PrintPortfolioSummary(app, ui, files, status, printer); })) {
    // The summary has said why.
    return 1;
  }
  return ui.Failed() ? 1 : 0;
}

}  // namespace

const Command& SummaryCommand() {
  static const Command command{
      "summary", "summary [--home DIR] [--pdf OUT]",
      "Loads and analyses every security of the portfolio in the home folder (or DIR)\n"
      "and writes the summary page, one line per security, to standard output; with\n"
      "--pdf, prints the page into the PDF file OUT as the desktop program prints it.\n",
      RunSummary};
  return command;
}

}  // namespace tide
