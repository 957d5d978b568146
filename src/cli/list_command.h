// tide98 list DIR: the securities of a master-file directory.
#pragma once

#include "cli/command.h"

namespace tide {

// Prints one line per security of DIR's "Master" (or, when
// it has none, its "QMaster"): the line's number k from 1, the name as
// MasterList shows it, and the numbers a click on the line selects (the file
// number, and the record length or the price code), separated by tabs. A
// directory whose master file cannot be read gets the reader's message on err
// and exit status 1; a wrong command line 2.
const Command& ListCommand();

}  // namespace tide
