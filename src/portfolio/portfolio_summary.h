// "Print Summary": the unattended portfolio summary, one line per security.
#pragma once

#include <string>
#include <vector>

#include "import/master_list.h"
#include "import/reader_dispatch.h"
#include "state/app_state.h"
#include "state/printer.h"

namespace tide {

constexpr int kSummaryFontPoints = 12;
constexpr const char* kSummaryFailureTitle = "Print Summary Error";
constexpr const char* kSummaryFailureText = "The portfolio summary could not be printed.";

// The page head: three lines of two blanks, the title, the column heads, the
// rule and one line of two blanks.
std::vector<std::string> SummaryPageHead();

// Loads and analyses every portfolio entry in turn (the readers of its type and
// AnalyzeBars, as a portfolio run does) and prints the page head, one
// SummaryLine per entry (a NotReadLine for an entry of which no bar could be
// read) and a closing line of two blanks. Fast Load follows the settings. A
// cancelled printer selection prints and loads nothing; a job the printer or
// the PDF file did not take is reported with its cause. Leaves PortfolioIndex
// at the number of entries; the store, the title and the charts show the last
// security read, its trades simulated; the navigation cursor does not move.
void PrintPortfolioSummary(AppState& app, Ui& ui, FilePanelView& files, StatusLineView& status, Printer& printer);

}  // namespace tide
