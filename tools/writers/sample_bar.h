// One daily bar as the sample and fixture writers take it.
#pragma once

#include <vector>

namespace tide {

struct SampleBar {
  long date;  // YYMMDD, or 1YYMMDD after 1999
  double open, high, low, close;
  double volume = 0;
};

using SampleBars = std::vector<SampleBar>;

}  // namespace tide
