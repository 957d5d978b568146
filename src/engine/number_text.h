// The standard number text: how every number is written as text (export,
// summary, labels, messages, the program's own files).
#pragma once

#include <string>

namespace tide {

// The shortest general form with a sign place: " 1.5", "-45.5", " .5", " 971231",
// " 2.65359E-06". A Single keeps at most 7 significant digits, a double 15.
std::string StandardText(float value);
std::string StandardText(double value);
std::string StandardText(int value);

// The pattern "###.00" (a tie rounds away from zero), then one blank in front
// below 10 and two more below 1: 5 gives " 5.00", 0.5 gives "   .50".
std::string FormatPrice(float value);

// Appends blanks to text and keeps its first width characters.
std::string PadCut(const std::string& text, std::size_t width);

}  // namespace tide
