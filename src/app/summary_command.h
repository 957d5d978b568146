// tide98 summary: the unattended portfolio summary as text or as a PDF file.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/platform_services.h"

namespace tide {

// args[0] is "summary". Runs the summary over the portfolio of the home folder
// and writes the page's lines to out, each ended by a line feed; with --pdf
// OUT prints the page into the PDF file OUT through platform.printToPdf
// instead, as "Print Summary" prints it. The exit status: 0, 1 when a message
// was shown or the PDF file could not be written, 2 for a usage error.
int RunSummaryCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      const PlatformServices& platform = {});

}  // namespace tide
