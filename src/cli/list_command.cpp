// tide98 list DIR.
#include "cli/list_command.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "state/app_state.h"
#include "cli/console_ui.h"
#include "cli/option_parser.h"
#include "engine/rounding.h"
#include "io/case_insensitive_path.h"
#include "import/master_file.h"
#include "import/qmaster_file.h"

namespace tide {
namespace {

// The error_code overload reports a path that cannot be examined as absent instead of throwing.
bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

int RunList(const std::vector<std::string>& args, const CommandIo& io) {
  std::ostream& out = io.out;
  std::ostream& err = io.err;
  const std::string usage = UsageOf(ListCommand());
  std::vector<std::string> operands;
  // Parsing starts at index 1, past "list", and no option is accepted, so any argument starting
  // with '-' other than --help ends the command with status 2, and --help ends it with 0.
  if (const std::optional<int> status = ParseOptions(args, 1, {}, usage, operands, out, err)) return *status;
  if (operands.size() != 1) {
    err << "tide98: list takes one directory\n" << usage;
    return 2;
  }
  AppState app;
  ConsoleUi ui(err);
  NoFilePanel files;
  const std::string& dir = operands[0];
  // FindFileIgnoringCase lets a file named in any case count as the master file.
  const bool master = Exists(FindFileIgnoringCase(dir, kMasterFileName));
  const bool qmaster = Exists(FindFileIgnoringCase(dir, kQMasterFileName));
  // A directory with neither file gets both warnings: it is neither kind.
  bool listed = false;
  // Master is read when present, or when QMaster is missing too; QMaster only when there is no
  // Master. With neither file both readers run and both warn, and listed ends as the QMaster
  // reader's result.
  if (master || !qmaster) {
    app.shell.DataPath = dir;
    listed = ReadMasterFile(app, ui, files);
  }
  if (!master) {
    app.shell.DataPath = dir;
    listed = ReadQMasterFile(app, ui, files);
  }
  // listed holds the result of the last reader that ran.
  if (!listed) return 1;
  const ShellState& shell = app.shell;
  for (std::size_t k = 0; k < shell.MasterListItems.size(); ++k) {
    // Numbering from k + 1 gives the K that a DIR:K source takes; the file number and the last
    // field are read by the same index as the name.
    out << k + 1 << '\t' << shell.MasterListItems[k] << "\tfile " << shell.MasterFileNumbers[k];
    if (master)
      out << "\tlength " << shell.MasterRecordLengths[k] << '\n';
    else
      out << "\tcode " << CInt(shell.MasterPriceCodes[k]) << '\n';
  }
  return 0;
}

}  // namespace

const Command& ListCommand() {
  static const Command command{
      "list", "list DIR",
      "Prints the securities of the CompuTrac/MetaStock (\"Master\") or CSI (\"QMaster\")\n"
      "directory DIR, one per line: the number K that tide98 analyze DIR:K takes, the\n"
      "name as the master list shows it (24 characters), the data file number, and\n"
      "the record length (Master) or the price code (QMaster), separated by tabs.\n",
      RunList};
  return command;
}

}  // namespace tide
