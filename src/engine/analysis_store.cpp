// The analysis store's start-up state and the clamp of its bar bounds.
#include "engine/analysis_store.h"

#include <algorithm>

namespace tide {

AnalysisStore::AnalysisStore() {
  // A Mode slot that no analysis has written holds six blanks.
  for (ModeText& m : Mode) m.fill(' ');
}

void ClampBarBounds(AnalysisStore& s) {
  auto clamp = [](Integer& bar, int low) { bar = static_cast<Integer>(std::clamp<int>(bar, low, kMaxBar)); };
  clamp(s.FirstBar, 1);
  clamp(s.LastBar, 0);
  clamp(s.LastDataBar, 0);
  clamp(s.ViewEndBar, 0);
}

}  // namespace tide
