// tide98 portfolio list|add|delete|sort [--home DIR] ...
#include "cli/portfolio_command.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "state/app_state.h"
#include "cli/option_parser.h"
#include "cli/console_ui.h"
#include "cli/data_source.h"
#include "io/home_folder.h"
#include "portfolio/portfolio_entry.h"
#include "io/case_insensitive_path.h"
#include "portfolio/portfolio_commands.h"
#include "portfolio/portfolio_file.h"

namespace tide {
namespace {

// action is args[1]; type is filled only by add; after parsing, operands hold the SOURCEs or N
// without the action.
struct PortfolioOptions {
  std::string action;
  std::string home;
  std::string type;
  std::vector<std::string> operands;
};

// Removes trailing spaces only, which pad the fixed-width type field.
std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Each record is a type field of kDataTypeLength characters, then the directory up to
// kPortfolioMarker. A marker inside the type field cuts that field short and leaves the directory
// empty.
void ListPortfolio(const ShellState& shell, std::ostream& out) {
  for (std::size_t k = 0; k < shell.PortfolioRecords.size(); ++k) {
    const std::string& entry = shell.PortfolioRecords[k];
    const std::size_t marker = entry.find(kPortfolioMarker);
    const std::string typeField = entry.substr(0, std::min<std::size_t>(kDataTypeLength, marker));
    const std::string directory = marker > kDataTypeLength ? entry.substr(kDataTypeLength, marker - kDataTypeLength) : "";
    // PortfolioList[k] is the name for the same record; the number from 1 is the N that delete
    // takes.
    out << k + 1 << '\t' << shell.PortfolioList[k] << '\t' << TrimRight(typeField) << '\t' << directory << '\n';
  }
}

// Relative paths are made absolute: the entry must still find the security
// when the portfolio is used from another folder.
std::string AbsoluteSource(const std::string& source) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(source, error);
  // When the path cannot be made absolute, the operand is kept as given.
  return error ? source : absolute.string();
}

int AddSources(AppState& app, ConsoleUi& ui, FilePanelView& files, const PortfolioOptions& options, std::ostream& err) {
  // An unknown --type refuses the whole add with status 2 before any entry is added.
  const DataFormat* forcedType = options.type.empty() ? nullptr : FormatNamed(options.type);
  if (!options.type.empty() && forcedType == nullptr) {
    err << "tide98: unknown data type '" << options.type << "' (known: " << FormatNames() << ")\n";
    return 2;
  }
  int status = 0;
  for (const std::string& operand : options.operands) {
    // The absolute path is what gets guessed, checked and stored in the entry.
    const std::string source = AbsoluteSource(operand);
    const DataFormat& type = forcedType != nullptr ? *forcedType : GuessSourceFormat(source);
    std::error_code error;
    // Only the file-list formats are checked here; DIR:K sources are checked by SelectSource.
    // FindPathIgnoringCase lets a name in another case still count as found, and a path ending in
    // '/' skips this check.
    if (type.master == MasterFile::None && !source.empty() && source.back() != '/' &&
        !std::filesystem::is_regular_file(FindPathIgnoringCase(source), error)) {
      err << "tide98: " << operand << ": no such file\n";
      status = 1;
      continue;
    }
    std::string reason;
    if (!SelectSource(app, ui, type, source, reason)) {
      err << "tide98: " << operand << ": " << reason << '\n';
      status = 1;
      continue;
    }
    // AddToPortfolio adds the security that SelectSource made current. A message it shows makes
    // ui.Failed() true, which turns the final status into 1.
    AddToPortfolio(app, ui, files);
  }
  return status;
}

// N from 1; anything else that is a number selects nothing, so the deletion
// error follows as in the file panel.
bool SelectEntry(ShellState& shell, const std::string& text) {
  // At most nine digits, so stol cannot overflow. "0" gives index -1, which selects nothing.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  const long number = std::stol(text);
  ClickPortfolioList(shell, static_cast<int>(number - 1));
  return true;
}

// The problem goes on one line, followed by the whole usage.
int UsageError(std::ostream& err, const std::string& problem) {
  err << "tide98: " << problem << '\n' << UsageOf(PortfolioCommand());
  return 2;
}

int RunPortfolio(const std::vector<std::string>& args, const CommandIo& io) {
  std::ostream& out = io.out;
  std::ostream& err = io.err;
  const std::string usage = UsageOf(PortfolioCommand());
  // Without an action there is nothing to parse.
  if (args.size() < 2) {
    err << usage;
    return 2;
  }
  PortfolioOptions options;
  options.action = args[1];
  // --home is accepted by every action, --type only by add, so "list --type X" is an unknown
  // option with status 2.
  std::vector<Option> accepted = {{"--home", true, [&options](const std::string& value) {
                                     options.home = value;
                                     return true;
                                   }}};
  if (options.action == "add")
    accepted.push_back({"--type", true, [&options](const std::string& value) {
                          options.type = value;
                          return true;
                        }});
  if (const std::optional<int> status = ParseOptions(args, 1, accepted, usage, options.operands, out, err))
    return *status;
  // Parsing began at index 1, so the action was taken as the first operand; removing it leaves
  // only SOURCEs or N.
  options.operands.erase(options.operands.begin());  // the action

  // An unknown action is reported before any operand count is checked.
  const bool takesNone = options.action == "list" || options.action == "sort";
  if (!takesNone && options.action != "add" && options.action != "delete")
    return UsageError(err, "unknown portfolio action '" + options.action + "'");
  if (takesNone && !options.operands.empty()) return UsageError(err, options.action + " takes no operands");
  if (options.action == "add" && options.operands.empty()) return UsageError(err, "add needs at least one SOURCE");
  if (options.action == "delete" && options.operands.size() != 1) return UsageError(err, "delete needs one N");

  AppState app;
  // list only reads: it leaves no folder and no file behind.
  app.shell.HomeFolder = HomeFolder(options.home, options.action == "list" ? HomeUse::ReadOnly : HomeUse::ReadWrite);
  // An empty folder means none could be found or, for the writing actions, made.
  if (app.shell.HomeFolder.empty()) {
    err << "tide98: no home folder for " << kPortfolioFileName << " (use --home DIR)\n";
    return 1;
  }
  ConsoleUi ui(err);
  NoFilePanel files;
  // A file that cannot be read is reported and left as it is.
  if (!ReadPortfolio(app, ui, files)) return 1;
  int status = 0;
  if (options.action == "list") {
    ListPortfolio(app.shell, out);
  } else if (options.action == "sort") {
    SortPortfolio(app, ui, files);
  } else if (options.action == "delete") {
    // Text that is not a plain number is a usage error, status 2, and nothing is deleted.
    if (!SelectEntry(app.shell, options.operands[0]))
      return UsageError(err, "'" + options.operands[0] + "' is not an entry number");
    DeleteFromPortfolio(app, ui, files);
  } else {
    status = AddSources(app, ui, files, options, err);
  }
  // A message shown through ui turns any status into 1, including 2 from an unknown --type;
  // otherwise the status of the action stands.
  return ui.Failed() ? 1 : status;
}

}  // namespace

// Built once on the first call, and the same object is returned every time.
const Command& PortfolioCommand() {
  static const Command command{
      "portfolio",
      "portfolio list [--home DIR]\n"
      "portfolio add [--home DIR] [--type TYPE] SOURCE...\n"
      "portfolio delete [--home DIR] N\n"
      "portfolio sort [--home DIR]",
      "  list    one line per entry: its number (from 1), name, type field and directory,\n"
      "          separated by tabs\n"
      "  add     appends each SOURCE, taken as tide98 analyze takes it\n"
      "  delete  removes entry number N (from 1, as list shows it)\n"
      "  sort    sorts the entries by name, capitals before small letters\n",
      RunPortfolio};
  return command;
}

}  // namespace tide
