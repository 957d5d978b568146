// Reading a price field of a Dated CSV file.
#include "import/dated_csv_price.h"

#include <cmath>
#include <string>

#include "import/text_bars.h"

namespace tide {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) return false;
  for (std::size_t k = 0; k < text.size(); ++k)
    if ((text[k] | 0x20) != lowerWord[k]) return false;
  return true;
}

bool AcceptSign(std::string_view& text, bool& negative) {
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
  negative = text[0] == '-';
  text.remove_prefix(1);
  return true;
}

constexpr std::string_view kCurrencySigns[] = {"$", "\xE2\x82\xAC", "\xC2\xA3", "\xC2\xA5", "\x80", "\xA3", "\xA5"};

// Drops a currency sign, in UTF-8 or in the single byte of Windows-1252, and
// the blanks after it.
void DropCurrencySign(std::string_view& text) {
  for (std::string_view sign : kCurrencySigns) {
    if (text.substr(0, sign.size()) == sign) {
      text.remove_prefix(sign.size());
      while (!text.empty() && text[0] == ' ') text.remove_prefix(1);
      return;
    }
  }
}

// Digits with at most one decimal point (or the decimal comma), then
// optionally an exponent letter and its digits (a signed exponent is not
// read: the parser would stop at its sign). commaAt: where the decimal comma
// is, if there is one.
bool IsPlainNumber(std::string_view text, bool decimalComma, std::size_t& commaAt) {
  commaAt = std::string_view::npos;
  std::size_t pos = 0;
  bool digits = false, point = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (IsDigit(c)) {
      digits = true;
    } else if (!point && (c == '.' || (decimalComma && c == ','))) {
      point = true;
      if (c == ',') commaAt = pos;
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (pos == text.size()) return true;
  if ((text[pos] | 0x20) != 'e' && (text[pos] | 0x20) != 'd') return false;
  const std::size_t exponent = ++pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos != exponent && pos == text.size();
}

// Thousands grouped by the mark in threes after a first group of one to
// three digits, then optionally the decimal mark and digits. The number
// without its marks and with a point, or empty when the text is none.
std::string GroupedNumber(std::string_view text, char groupMark, char decimalMark) {
  std::string number;
  std::size_t pos = 0;
  while (pos < text.size() && IsDigit(text[pos])) number += text[pos++];
  if (number.empty() || number.size() > 3) return "";
  int groups = 0;
  while (pos < text.size() && text[pos] == groupMark) {
    if (text.size() - pos < 4 || !IsDigit(text[pos + 1]) || !IsDigit(text[pos + 2]) || !IsDigit(text[pos + 3]))
      return "";
    number.append(text.substr(pos + 1, 3));
    pos += 4;
    ++groups;
  }
  if (groups == 0 || (pos < text.size() && IsDigit(text[pos]))) return "";
  if (pos < text.size() && text[pos] == decimalMark) {
    number += '.';
    const std::size_t fraction = ++pos;
    while (pos < text.size() && IsDigit(text[pos])) number += text[pos++];
    if (pos == fraction) return "";
  }
  return pos == text.size() ? number : "";
}

}  // namespace

CsvPrice ReadCsvPrice(std::string_view text, bool quoted, char separator) {
  if (text.empty() || text == "-" || EqualsIgnoringCase(text, "null")) return {CsvPriceKind::Missing, 0};
  bool negative = false;
  // Most prices start with a digit: no sign, currency or word to look for.
  if (!IsDigit(text[0])) {
    if (!AcceptSign(text, negative)) {
      DropCurrencySign(text);
      AcceptSign(text, negative);
    } else {
      DropCurrencySign(text);
    }
    for (std::string_view word : {"nan", "inf", "infinity"})
      if (EqualsIgnoringCase(text, word)) return {CsvPriceKind::NotFinite, 0};
  }
  const bool semicolons = separator == ';';
  std::size_t commaAt;
  Single value;
  if (IsPlainNumber(text, semicolons, commaAt)) {
    if (commaAt == std::string_view::npos) {
      value = TextFieldValue(text);
    } else {
      std::string withPoint(text);
      withPoint[commaAt] = '.';
      value = TextFieldValue(withPoint);
    }
  } else {
    // Only quotes let a comma file's number hold a comma; semicolon files
    // group with points, as the decimal comma that goes with them asks.
    const std::string grouped = !quoted     ? ""
                                : semicolons ? GroupedNumber(text, '.', ',')
                                             : GroupedNumber(text, ',', '.');
    if (grouped.empty()) return {CsvPriceKind::NotNumber, 0};
    value = TextFieldValue(grouped);
  }
  if (!std::isfinite(value)) return {CsvPriceKind::TooLarge, 0};
  return {CsvPriceKind::Price, negative ? -value : value};
}

}  // namespace tide
