// tide98 advise [--fast] [--type TYPE] [--bar B]... [--from B] SOURCE...
#include "cli/advise_command.h"

#include <charconv>
#include <optional>
#include <ostream>

#include "advice/trade_wizard.h"
#include "cli/option_parser.h"
#include "cli/console_ui.h"
#include "cli/load_sources.h"

namespace tide {
namespace {

struct AdviseOptions : SourceOptions {
  std::vector<int> bars;
  std::optional<int> from;
};

// The whole of text as a number, or nothing.
std::optional<int> BarNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The bars named on the command line, the start of --from among them; the
// last bar when none is.
std::vector<int> NamedBars(const AdviseOptions& options, int lastBar) {
  std::vector<int> bars = options.bars;
  if (options.from) bars.push_back(*options.from);
  if (bars.empty()) bars.push_back(lastBar);
  return bars;
}

// The bars to advise on, in the order they are printed.
std::vector<int> AdvisedBars(const AdviseOptions& options, int lastBar) {
  std::vector<int> bars = NamedBars(options, lastBar);
  if (options.from)
    for (int bar = *options.from + 1; bar <= lastBar; ++bar) bars.push_back(bar);
  return bars;
}

std::string BarsWithAdvice(int lastBar) {
  if (lastBar < 2) return "fewer than two bars were loaded";
  return "the bars with advice are 2 to " + std::to_string(lastBar);
}

// The advice with line feeds in place of the message box's CR LF pairs.
std::string ConsoleText(const std::string& advice) {
  std::string text;
  for (std::size_t k = 0; k < advice.size(); ++k) {
    if (advice[k] == '\r' && k + 1 < advice.size() && advice[k + 1] == '\n') continue;
    text += advice[k];
  }
  return text;
}

int Advise(const AdviseOptions& options, std::ostream& out, std::ostream& err) {
  AppState app;
  ConsoleUi ui(err);
  SourceLoad last;
  const int status = LoadSources(app, ui, options, err, [&last](const SourceLoad& load) { last = load; });
  if (status == 2) return status;
  // Advice on the bars of another security than the last SOURCE would be
  // advice on the wrong security.
  if (!last.read) {
    err << "tide98: no advice: " << last.name << " was not read: " << last.cause << '\n';
    return 1;
  }

  const AnalysisStore& s = app.store;
  // Bar 1 has no bar before it to compare with. Without a bar named this is
  // the data's fault, not the command's.
  if (s.LastBar < 2 && options.bars.empty() && !options.from) {
    err << "tide98: no advice: " << BarsWithAdvice(s.LastBar) << '\n';
    return 1;
  }
  for (const int bar : NamedBars(options, s.LastBar)) {
    if (bar < 2 || bar > s.LastBar) {
      err << "tide98: bar " << bar << " has no advice: " << BarsWithAdvice(s.LastBar) << '\n';
      return 2;
    }
  }
  const std::vector<int> bars = AdvisedBars(options, s.LastBar);
  for (std::size_t k = 0; k < bars.size(); ++k) {
    if (k > 0) out << '\n';
    out << ConsoleText(TradeWizardText(s, bars[k])) << '\n';
  }
  return ui.Failed() ? 1 : status;
}

}  // namespace

namespace {

int RunAdvise(const std::vector<std::string>& args, const CommandIo& io) {
  AdviseOptions options;
  const std::string usage = UsageOf(AdviseCommand());
  std::vector<Option> accepted = SourceOptionsOf(options);
  for (const char* name : {"--bar", "--from"}) {
    accepted.push_back({name, true, [&, name = std::string(name)](const std::string& value) {
                          const std::optional<int> bar = BarNumber(value);
                          if (!bar) {
                            io.err << "tide98: " << name << " takes a bar number, not '" << value << "'\n" << usage;
                            return false;
                          }
                          if (name == "--bar") {
                            options.bars.push_back(*bar);
                          } else {
                            options.from = bar;
                          }
                          return true;
                        }});
  }
  if (const std::optional<int> status = ParseOptions(args, 1, accepted, usage, options.sources, io.out, io.err))
    return *status;
  if (options.sources.empty()) {
    io.err << "tide98: advise needs at least one SOURCE\n" << usage;
    return 2;
  }
  return Advise(options, io.out, io.err);
}

}  // namespace

const Command& AdviseCommand() {
  static const Command command{
      "advise", "advise [--fast] [--type TYPE] [--bar B]... [--from B] SOURCE...",
      "Loads each SOURCE in turn as tide98 analyze does and prints the Trade Wizard's\n"
      "advice for bars of the last one: its last bar when no bar is named, else each\n"
      "--bar B in the order given, then with --from B every bar from B to the last.\n"
      "Bars are numbered as the data file gives them (README.md); the advice compares\n"
      "a bar with the one before, so B runs from 2 to the last bar. One empty line\n"
      "separates two advices.\n",
      RunAdvise};
  return command;
}

}  // namespace tide
