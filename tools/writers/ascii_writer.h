// Writes bars as an ASCII price file.
#pragma once

#include <string>

#include "writers/sample_bar.h"

namespace tide {

// Four header lines, then "date,open,high,low,close" per bar, CR LF line ends.
std::string AsciiFileText(const SampleBars& bars, const std::string& title);

}  // namespace tide
