// The options of a command that loads SOURCEs and may write a
// comma-separated file of the last one (analyze, trades).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/load_sources.h"

namespace tide {

struct CsvSourceOptions : SourceOptions {
  std::string csv;  // --csv OUT; empty: none
};

// Parses command's --fast, --type, --csv OUT and SOURCEs. The exit status
// when the command ends here: 0 after --help, 2 for a usage error, no SOURCE
// or an OUT that is the same file as a SOURCE or one of the program's own
// files (said on io.err before anything is read).
std::optional<int> ParseCsvSourceOptions(const std::vector<std::string>& args, const Command& command,
                                         CsvSourceOptions& options, const CommandIo& io);

}  // namespace tide
