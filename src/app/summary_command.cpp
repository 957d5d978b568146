// tide98 summary [--home DIR]
#include "app/summary_command.h"

#include <ostream>

#include "state/app_state.h"
#include "app/console_ui.h"
#include "io/home_folder.h"
#include "state/printer.h"
#include "app/settings_file.h"
#include "portfolio/portfolio_file.h"
#include "portfolio/portfolio_summary.h"

namespace tide {
namespace {

constexpr const char* kSummaryUsage = "Usage: tide98 summary [--home DIR]\n";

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

}  // namespace

int RunSummaryCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string homeOverride;
  for (std::size_t k = 1; k < args.size(); ++k) {
    if (args[k] == "--home" && k + 1 < args.size()) {
      homeOverride = args[++k];
    } else if (args[k] == "--help") {
      out << kSummaryUsage;
      return 0;
    } else {
      err << "tide98: unknown or incomplete argument '" << args[k] << "'\n" << kSummaryUsage;
      return 2;
    }
  }
  AppState app;
  app.shell.HomeFolder = HomeFolder(homeOverride);
  if (app.shell.HomeFolder.empty()) {
    err << "tide98: no home folder for " << kPortfolioFileName << " (use --home DIR)\n";
    return 1;
  }
  ConsoleUi ui(err);
  // Fast Load and the rest come from Setup.DAT, as at the desktop's start-up.
  GetSetup(app);
  LoadPortfolio(app, ui);
  StreamPrinter printer(out);
  PrintPortfolioSummary(app, ui, printer);
  return ui.Failed() ? 1 : 0;
}

}  // namespace tide
