// Writes bars as an Ensign daily file (*.D).
#pragma once

#include <string>

#include "writers/sample_bar.h"

namespace tide {

// One 28-byte record per bar, no header: the date as a 32-bit integer, open,
// high, low and close as 32-bit floats, then the volume as a float and four
// zero bytes (neither read by the program). Little-endian.
std::string EnsignFileBytes(const SampleBars& bars);

}  // namespace tide
