// Numbers as 4-byte Microsoft Binary Format singles, for the writers of the
// formats that store them.
#pragma once

#include <string>

namespace tide {

// The value rounded to a float, then written as MBF bytes b0 b1 b2 b3. Zero and
// values below the smallest MBF number give 00 00 00 00; values beyond the
// largest give the largest of their sign.
std::string SingleToMbf(double value);

}  // namespace tide
