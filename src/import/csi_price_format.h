// CSI price-format codes: decimal places, or a fraction whose numerator is the
// last digits of the raw number.
#pragma once

namespace tide {

// A code of 0 or more divides by 10^code. A negative code reads the last D
// digits of the raw price (D = 1 for -1, else 2) as the numerator of a
// fraction with denominator 2^(2 - code): 1234 with -1 is 123 + 4/8, 12308 with
// -2 is 123 + 8/16, 9931 with -3 is 99 + 31/32. The fraction is computed
// exactly, so 12308 with -2 is 123.5 and not a float quotient's 123.500015.
double CsiPrice(double raw, double priceCode);

}  // namespace tide
