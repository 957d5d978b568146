// The steps every reader shares: the data file's path, Fast Load, the open
// substitute and the rescale of small prices.
#pragma once

#include <string>

#include "state/app_state.h"

namespace tide {

// Trims trailing blanks from DataPath (and stores the trimmed value back), then
// joins the file name with one separator, none when DataPath already ends in one.
std::string DataFilePath(ShellState& shell, const std::string& fileName);

// FirstBar := the reader's first data bar, or with Fast Load LastBar - 150 but
// never below that first data bar.
void ApplyFastLoad(AnalysisStore& s, const Settings& settings, int firstDataBar);

// An open of exactly 0 becomes (high + low) / 2.
void SubstituteOpen(AnalysisStore& s, int bar);

// When the last bar's high is below 10, every price of bars start..LastBar is
// multiplied by 100. Only the last bar's high decides.
void RescaleSmallPrices(AnalysisStore& s, int start);

// Every reader leaves LastDataBar and ViewEndBar equal to LastBar.
void SetViewBounds(AnalysisStore& s);

}  // namespace tide
