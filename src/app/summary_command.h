// tide98 summary: the unattended portfolio summary as text.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tide {

// args[0] is "summary". Runs the summary over the portfolio of the home folder
// and writes the page's lines to out, each ended by a line feed. The exit
// status: 0, 1 when a message was shown, 2 for a usage error.
int RunSummaryCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tide
