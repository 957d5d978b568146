// tide98 trades: the stop-and-reverse simulation's trades and figures.
#pragma once

#include "cli/command.h"

namespace tide {

// args[0] is "trades". Loads the SOURCEs as tide98 analyze does and prints,
// for the last one, its trade list as a table and then the figures; with
// --csv OUT it also writes the list, comma-separated. The exit status: 0; 1
// when a source could not be loaded, a reader showed a message or the list
// could not be written; 2 for a usage error. A last SOURCE that was not read
// has no trades printed or written.
const Command& TradesCommand();

}  // namespace tide
