// The standard number text and the price text.
#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tide {
namespace {

// Writes value with at most `digits` significant digits, rounded from its exact
// binary value as printf rounds (a tie to the even digit). Fixed notation while
// the rounded magnitude lies in [1E-5, 10^fixedLimit), otherwise "d.dddE+xx".
std::string GeneralText(double value, int digits, int fixedLimit) {
  if (value == 0) return " 0";  // minus zero too
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  char buffer[64];
  // to_chars rounds the exact binary value as printf does, whatever the locale.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                                    std::chars_format::scientific, digits - 1);
  *result.ptr = '\0';
  const std::string_view text(buffer);
  const std::size_t e = text.find('e');
  std::string mantissa;  // the significant digits without the point
  for (std::size_t k = 0; k < e; ++k)
    if (text[k] != '.') mantissa += text[k];
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  const int exponent = std::atoi(buffer + e + 1);

  std::string out = value < 0 ? "-" : " ";
  if (exponent >= -5 && exponent < fixedLimit) {
    const int intDigits = exponent + 1;
    if (intDigits <= 0) {
      out += '.';
      out.append(static_cast<std::size_t>(-intDigits), '0');
      out += mantissa;
    } else if (static_cast<std::size_t>(intDigits) >= mantissa.size()) {
      out += mantissa;
      out.append(static_cast<std::size_t>(intDigits) - mantissa.size(), '0');
    } else {
      out += mantissa.substr(0, static_cast<std::size_t>(intDigits));
      out += '.';
      out += mantissa.substr(static_cast<std::size_t>(intDigits));
    }
    return out;
  }
  out += mantissa[0];
  if (mantissa.size() > 1) {
    out += '.';
    out += mantissa.substr(1);
  }
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out + exp;
}

}  // namespace

std::string StandardText(float value) { return GeneralText(value, 7, 7); }
std::string StandardText(double value) { return GeneralText(value, 15, 15); }
std::string StandardText(int value) {
  return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -static_cast<long long>(value) : value);
}

std::string FormatPrice(float value) {
  const double magnitude = std::fabs(static_cast<double>(value));
  // A float times 100 is exact in a double, so the tie test below is exact.
  const double cents = std::floor(magnitude * 100 + 0.5);
  char buffer[64];
  if (!std::isfinite(value)) {
    std::snprintf(buffer, sizeof buffer, "%s", std::isnan(value) ? "NaN" : "Inf");
  } else if (cents < 1e15) {
    const long long whole = static_cast<long long>(cents) / 100;
    const int fraction = static_cast<int>(static_cast<long long>(cents) % 100);
    if (whole == 0) {
      std::snprintf(buffer, sizeof buffer, ".%02d", fraction);
    } else {
      std::snprintf(buffer, sizeof buffer, "%lld.%02d", whole, fraction);
    }
  } else {
    std::snprintf(buffer, sizeof buffer, "%.2f", magnitude);
  }
  std::string text = (value < 0 ? "-" : "") + std::string(buffer);
  if (magnitude < 10) text = " " + text;
  if (magnitude < 1) text = "  " + text;
  return text;
}

std::string PadCut(const std::string& text, std::size_t width) {
  std::string padded = text + std::string(width, ' ');
  padded.resize(width);
  return padded;
}

}  // namespace tide
