// The steps every reader shares: the data file's path, Fast Load, the open
// substitute and the rescale of small prices.
#pragma once

#include <cstddef>
#include <string>

#include "state/app_state.h"

namespace tide {

// A data file is read at most up to this bar (its line or record), whatever
// the file's size: past it nothing can change a load, since even Fast Load's
// first bar, LastBar - 150, would lie beyond the store's last bar. The bounds
// a longer file leaves are those of a file that ends here, which the run's
// clamp makes the same.
constexpr int kLastReadBar = kMaxBar + 151;

// The bytes a reader of records reads at most: a header of headerBytes, then
// records up to kLastReadBar.
constexpr std::size_t RecordFileBytes(std::size_t headerBytes, std::size_t recordLength) {
  return headerBytes + kLastReadBar * recordLength;
}

// The folder joined with the file name by one separator, none when the
// folder already ends in one.
std::string JoinedPath(const std::string& folder, const std::string& fileName);

// Trims trailing blanks from DataPath (and stores the trimmed value back), then
// joins the file name to it.
std::string DataFilePath(ShellState& shell, const std::string& fileName);

// FirstBar := the reader's first data bar, or with Fast Load LastBar - 150 but
// never below that first data bar.
void ApplyFastLoad(AnalysisStore& s, bool fastLoad, int firstDataBar);

// An open of exactly 0 becomes (high + low) / 2.
void SubstituteOpen(AnalysisStore& s, int bar);

// When the last bar's high is below 10, every price of bars start..LastBar is
// multiplied by 100. Only the last bar's high decides.
void RescaleSmallPrices(AnalysisStore& s, int start);

// Every reader leaves LastDataBar and ViewEndBar equal to LastBar.
void SetViewBounds(AnalysisStore& s);

}  // namespace tide
