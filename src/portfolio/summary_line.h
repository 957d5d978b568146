// One security's line of the unattended portfolio summary.
#pragma once

#include <string>

#include "engine/analysis_store.h"

namespace tide {

// Columns 1..103: name, date and prices of bar LastDataBar, then cycle, phase,
// mode, trend and sinewave of bar LastBar, each state with its change mark.
// A text that is empty when the averages (or the sines) are equal moves the
// rest of the line left, as it always has.
std::string SummaryLine(const AnalysisStore& s, const std::string& securityName);

// The line of a security of which no bar could be read: four blanks, the name
// padded or cut to 18, "not read: " and the cause. No number of another
// security ever stands under its name.
std::string NotReadLine(const std::string& securityName, const std::string& cause);

}  // namespace tide
