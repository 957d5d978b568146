// tide98 summary: the unattended portfolio summary as text or as a PDF file.
#pragma once

#include "cli/command.h"

namespace tide {

// Runs the summary over the portfolio of the home folder
// and writes the page's lines to out, each ended by a line feed; with --pdf
// OUT prints the page into the PDF file OUT through platform.printToPdf
// instead, as "Print Summary" prints it. The exit status: 0, 1 when a message
// was shown or the PDF file could not be written, 2 for a usage error.
const Command& SummaryCommand();

}  // namespace tide
