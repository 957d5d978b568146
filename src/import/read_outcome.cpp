// The outcome of a read.
#include "import/read_outcome.h"

#include <algorithm>

namespace tide {

int LoadedBarCount(const AnalysisStore& s) {
  const int first = std::max<int>(s.FirstBar, 1);
  const int last = std::min<int>(s.LastBar, kMaxBar);
  return std::max(last - first + 1, 0);
}

std::string BarsLoadedText(int count) {
  return count == 1 ? "1 bar was loaded." : std::to_string(count) + " bars were loaded.";
}

}  // namespace tide
