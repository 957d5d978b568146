// The commands, and the program's usage made from them.
#include "cli/command_table.h"

#include <algorithm>

#include "cli/advise_command.h"
#include "cli/analyze_command.h"
#include "cli/list_command.h"
#include "cli/portfolio_command.h"
#include "cli/render_command.h"
#include "cli/summary_command.h"
#include "cli/trades_command.h"

namespace tide {
namespace {

constexpr std::string_view kIndent = "       ";

// The synopsis's lines: the first after prefix and "tide98 ", the rest (the
// forms of a command, or a form's continuation, indented in the synopsis)
// after the indent and, for a form, "tide98 ".
std::string SynopsisLines(std::string_view synopsis, std::string_view prefix) {
  std::string lines;
  std::size_t start = 0;
  while (start <= synopsis.size()) {
    const std::size_t end = std::min(synopsis.find('\n', start), synopsis.size());
    const std::string_view line = synopsis.substr(start, end - start);
    const bool continuation = !line.empty() && line.front() == ' ';
    lines += std::string(lines.empty() ? prefix : kIndent) + (continuation ? "" : "tide98 ") + std::string(line) + "\n";
    start = end + 1;
  }
  return lines;
}

}  // namespace

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      AnalyzeCommand(), TradesCommand(), RenderCommand(), AdviseCommand(), ListCommand(), SummaryCommand(), PortfolioCommand(),
  };
  return commands;
}

const Command* CommandNamed(std::string_view name) {
  for (const Command& command : Commands())
    if (command.name == name) return &command;
  return nullptr;
}

std::string UsageOf(const Command& command) {
  return SynopsisLines(command.synopsis, "Usage: ") + "\n" + std::string(command.description);
}

std::string ProgramUsage() {
  std::string usage = "Usage: tide98 [--home DIR]      the desktop program\n";
  for (const Command& command : Commands()) usage += SynopsisLines(command.synopsis, kIndent);
  usage += std::string(kIndent) + "tide98 --help | --version\n\n";
  usage +=
      "A SOURCE is a data file, or DIR:K for the K-th security of the CompuTrac,\n"
      "MetaStock or CSI directory DIR (as tide98 list DIR numbers them). Each\n"
      "command's --help says what it does and what its options mean; README.md\n"
      "tells the whole.\n";
  return usage;
}

}  // namespace tide
