// The numeric value of a text.
#include "import/text_number.h"

#include <cmath>
#include <cstring>
#include <charconv>
#include <string>

namespace tide {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double LeadingNumber(std::string_view text, bool skipLeadingBlanksAndSign) {
  std::size_t pos = 0;
  bool negative = false;
  if (skipLeadingBlanksAndSign) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
  }
  std::string number;
  bool digits = false, point = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (IsDigit(c)) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += c;
  }
  if (!digits) return 0;
  // An exponent counts only with at least one digit after the letter.
  if (pos + 1 < text.size() && std::strchr("EeDd", text[pos]) != nullptr && IsDigit(text[pos + 1])) {
    number += 'e';
    for (++pos; pos < text.size() && IsDigit(text[pos]); ++pos) number += text[pos];
  }
  double value = 0;
  // from_chars ignores the locale: the decimal separator is always the point.
  // Out of range means a huge exponent (there is no negative one) or a fraction
  // with hundreds of leading zeros.
  const bool hasExponent = number.find('e') != std::string::npos;
  if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range)
    value = hasExponent ? HUGE_VAL : 0;
  return negative ? -value : value;
}

}  // namespace tide
