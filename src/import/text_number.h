// The numeric value of a text: its longest leading decimal number, or 0.
#pragma once

#include <string_view>

namespace tide {

// Digits with at most one decimal point, then optionally an exponent "E" or "D"
// (either case) and its digits. Leading blanks are skipped and a sign is taken
// when skipLeadingBlanksAndSign is set (packed numbers such as " -3").
double LeadingNumber(std::string_view text, bool skipLeadingBlanksAndSign = false);

}  // namespace tide
