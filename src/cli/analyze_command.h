// tide98 analyze [--fast] [--csv OUT] [--type TYPE] SOURCE...
#pragma once

#include "cli/command.h"

namespace tide {

const Command& AnalyzeCommand();

}  // namespace tide
