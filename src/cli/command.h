// A command of the command line: one row of the command table, with what it
// says of itself and how it runs.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "cli/platform_services.h"

namespace tide {

// Where a command writes, and what the platform lends it.
struct CommandIo {
  std::ostream& out;
  std::ostream& err;
  const PlatformServices& platform;
};

struct Command {
  std::string_view name;
  // The command's forms after "tide98 ", one per line ("analyze [--fast] ... SOURCE...").
  std::string_view synopsis;
  // What it does and its options: its --help after the synopsis.
  std::string_view description;
  // Runs it over the whole command line (args[0] is its name): the exit status.
  int (*run)(const std::vector<std::string>& args, const CommandIo& io);
};

// "Usage: tide98 " and the synopsis (later lines indented to match), a blank
// line and the description: a command's --help.
std::string UsageOf(const Command& command);

}  // namespace tide
