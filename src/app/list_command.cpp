// tide98 list DIR.
#include "app/list_command.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "state/app_state.h"
#include "app/console_ui.h"
#include "engine/rounding.h"
#include "io/case_insensitive_path.h"
#include "import/master_file.h"
#include "import/qmaster_file.h"

namespace tide {
namespace {

constexpr const char* kListUsage =
    "Usage: tide98 list DIR\n"
    "\n"
    "Prints the securities of the CompuTrac/MetaStock (\"Master\") or CSI (\"QMaster\")\n"
    "directory DIR, one per line: the number K that tide98 analyze DIR:K takes, the\n"
    "name as the master list shows it (24 characters), the data file number, and\n"
    "the record length (Master) or the price code (QMaster), separated by tabs.\n";

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

int RunListCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 2 && args[1] == "--help") {
    out << kListUsage;
    return 0;
  }
  // Anything other than exactly one argument is a usage error with exit status 2, as is one that
  // starts with '-' and is longer than one character; a lone "-" is accepted as a directory name.
  if (args.size() != 2 || (args[1].size() > 1 && args[1][0] == '-')) {
    err << "tide98: list takes one directory\n" << kListUsage;
    return 2;
  }
  AppState app;
  ConsoleUi ui(err);
  const std::string& dir = args[1];
  // Both master file names are looked up regardless of case, and existence is tested with an
  // error_code, so a check that fails counts as "absent" instead of throwing.
  const bool master = Exists(FindFileIgnoringCase(dir, kMasterFileName));
  const bool qmaster = Exists(FindFileIgnoringCase(dir, kQMasterFileName));
  // A directory with neither file gets both warnings: it is neither kind.
  bool listed = false;
  // When both files exist only the Master reader runs. When neither exists both readers run, and
  // listed keeps only the QMaster reader's result, since the second assignment replaces the first.
  if (master || !qmaster) {
    app.shell.DataPath = dir;
    listed = ReadMasterFile(app, ui);
  }
  if (!master) {
    app.shell.DataPath = dir;
    listed = ReadQMasterFile(app, ui);
  }
  // Exit status 1 when the chosen reader failed; its messages have already gone to err through
  // ConsoleUi.
  if (!listed) return 1;
  const ShellState& shell = app.shell;
  for (std::size_t k = 0; k < shell.MasterListItems.size(); ++k) {
    // K is printed one-based, so the first entry is 1, the number DIR:K expects. The name and
    // file-number vectors are indexed in step with MasterListItems.
    out << k + 1 << '\t' << shell.MasterListItems[k] << "\tfile " << shell.MasterFileNumbers[k];
    // The last column follows which file was read: record lengths for Master, price codes rounded
    // to an integer for QMaster.
    if (master)
      out << "\tlength " << shell.MasterRecordLengths[k] << '\n';
    else
      out << "\tcode " << CInt(shell.MasterPriceCodes[k]) << '\n';
  }
  return 0;
}

}  // namespace tide
