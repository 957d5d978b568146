// The table of the command line's commands: a new command is a file of its
// own and one row here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"

namespace tide {

const std::vector<Command>& Commands();

// The command of that name, or nullptr.
const Command* CommandNamed(std::string_view name);

// tide98 --help: every command's synopsis, then what each one is for.
std::string ProgramUsage();

}  // namespace tide
