// "Print Summary": the unattended portfolio summary, one line per security.
#pragma once

#include <string>
#include <vector>

#include "state/app_state.h"
#include "state/printer.h"

namespace tide {

constexpr int kSummaryFontPoints = 12;

// The page head: three lines of two blanks, the title, the column heads, the
// rule and one line of two blanks.
std::vector<std::string> SummaryPageHead();

// Loads and analyses every portfolio entry in turn (the readers of its type and
// AnalyzeBars, as a portfolio run does, without trades or redraw) and prints
// the page head, one SummaryLine per entry and a closing line of two blanks.
// Fast Load follows the settings. A cancelled printer selection prints and
// loads nothing. Leaves PortfolioIndex at the number of entries and the title
// on the last security; the navigation cursor does not move.
void PrintPortfolioSummary(AppState& app, Ui& ui, Printer& printer);

}  // namespace tide
