// Microsoft Binary Format singles, the number format of the older binary
// market-data files.
#pragma once

#include <cstdint>

#include "engine/analysis_store.h"

namespace tide {

// Four bytes b0 b1 b2 b3 in file order: b3 is the exponent (bias 129, 0 means
// the value 0), bit 7 of b2 the sign, the other 23 bits of b2 b1 b0 the
// fraction below an implied leading 1. Exact for every exponent from 3 to 255;
// exponents 1 and 2 give the nearest subnormal float.
Single MbfToSingle(const std::uint8_t* bytes);
Single MbfToSingle(const char* bytes);

}  // namespace tide
