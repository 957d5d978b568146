// The headless front: the command named first, through the command table,
// and --help and --version.
#include "cli/command_line.h"

#include <ostream>

#include "cli/command_table.h"

namespace tide {

// Only an empty list or exactly the two arguments "--home DIR" qualify, and home is written only
// in the second case; anything else goes to the command line.
bool DesktopRequested(const std::vector<std::string>& args, std::string& home) {
  if (args.empty()) return true;
  if (args.size() != 2 || args[0] != "--home") return false;
  home = args[1];
  return true;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const PlatformServices& platform) {
  // With no arguments the usage goes to err with status 2; asked for by --help or -h it goes to
  // out with 0.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    (args.empty() ? err : out) << ProgramUsage();
    return args.empty() ? 2 : 0;
  }
  if (args[0] == "--version") {
    out << "tide98 " << TIDE_VERSION << '\n';
    return 0;
  }
  // The command gets the whole list, its own name at args[0].
  if (const Command* command = CommandNamed(args[0])) return command->run(args, CommandIo{out, err, platform});
  err << "tide98: unknown command '" << args[0] << "'\n" << ProgramUsage();
  return 2;
}

}  // namespace tide
