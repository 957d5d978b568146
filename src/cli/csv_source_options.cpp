// Parsing the options of analyze and trades.
#include "cli/csv_source_options.h"

#include <ostream>

#include "cli/option_parser.h"
#include "cli/output_clash.h"
#include "io/home_folder.h"

namespace tide {

// An empty optional means parsing succeeded and the command should go on to load its SOURCEs.
std::optional<int> ParseCsvSourceOptions(const std::vector<std::string>& args, const Command& command,
                                         CsvSourceOptions& options, const CommandIo& io) {
  std::vector<Option> accepted = SourceOptionsOf(options);
  // Each --csv overwrites csv, so the last one given wins.
  accepted.push_back({"--csv", true, [&](const std::string& value) {
                        options.csv = value;
                        return true;
                      }});
  const std::string usage = UsageOf(command);
  // ParseOptions's own status, such as 0 after --help, is returned unchanged.
  if (const std::optional<int> status = ParseOptions(args, 1, accepted, usage, options.sources, io.out, io.err))
    return status;
  if (options.sources.empty()) {
    io.err << "tide98: " << command.name << " needs at least one SOURCE\n" << usage;
    return 2;
  }
  // Without --csv there is no output that could clash.
  if (options.csv.empty()) return std::nullopt;
  // The clash check runs before any SOURCE is read, against the sources and the home folder opened
  // read-only, so OUT cannot overwrite an input.
  if (const std::optional<std::string> clash =
          OutputClash(options.csv, options.sources, HomeFolder("", HomeUse::ReadOnly))) {
    io.err << "tide98: " << *clash << "; choose another output\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace tide
