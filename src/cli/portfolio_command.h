// tide98 portfolio: list, add to, delete from and sort the portfolio.
#pragma once

#include "cli/command.h"

namespace tide {

// args[0] is "portfolio", args[1] the action. Changes Portfolo.DAT in the
// home folder exactly as the file panel's buttons do. The exit status: 0, 1
// when a source could not be added or a message was shown, 2 for a usage error.
const Command& PortfolioCommand();

}  // namespace tide
