// What the two text readers (ASCII and Dated CSV) share, so that the same bars
// land in the same slots with the same values whichever layout they came in.
#pragma once

#include <string_view>

#include "engine/analysis_store.h"

namespace tide {

// Line 5 of an ASCII file (lines 1 to 4 are never data), the first data row
// of a Dated CSV file: the first bar either reader loads.
constexpr int kFirstTextBar = 5;

// The field's leading number as the store keeps it: one parser, so the same
// text gives the same Single in both readers.
Single TextFieldValue(std::string_view field);

// The end of a text load: LastDataBar and ViewEndBar at LastBar, then the
// rescale of small prices from bar 5 (not FirstBar: the ASCII rule).
void FinishTextLoad(AnalysisStore& s);

}  // namespace tide
