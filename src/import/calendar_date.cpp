// Reading a calendar date with an optional time of day.
#include "import/calendar_date.h"

namespace tide {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of digits at pos, advancing it; false unless the run has
// minDigits to maxDigits digits.
bool ReadDigits(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& value) {
  const std::size_t start = pos;
  value = 0;
  while (pos < text.size() && IsDigit(text[pos]) && pos - start < static_cast<std::size_t>(maxDigits))
    value = value * 10 + (text[pos++] - '0');
  const std::size_t count = pos - start;
  // A longer run than maxDigits is no field of a date.
  if (pos < text.size() && IsDigit(text[pos])) return false;
  return count >= static_cast<std::size_t>(minDigits);
}

bool Accept(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

bool AcceptIgnoringCase(std::string_view text, std::size_t& pos, std::string_view word) {
  if (text.size() - pos < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k)
    if ((text[pos + k] | 0x20) != word[k]) return false;
  pos += word.size();
  return true;
}

void SkipBlanks(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
}

// A time of day from pos to the end of the text: H:MM[:SS[.fraction]], then
// optionally AM or PM, then optionally Z or an offset +HH[:MM] / -HHMM.
bool IsTimeOfDay(std::string_view text, std::size_t pos) {
  int unused;
  if (!ReadDigits(text, pos, 1, 2, unused) || !Accept(text, pos, ':') || !ReadDigits(text, pos, 2, 2, unused)) return false;
  if (Accept(text, pos, ':')) {
    if (!ReadDigits(text, pos, 2, 2, unused)) return false;
    if (Accept(text, pos, '.')) {
      const std::size_t start = pos;
      while (pos < text.size() && IsDigit(text[pos])) ++pos;
      if (pos == start) return false;
    }
  }
  SkipBlanks(text, pos);
  if (!AcceptIgnoringCase(text, pos, "am")) AcceptIgnoringCase(text, pos, "pm");
  SkipBlanks(text, pos);
  if (!Accept(text, pos, 'Z') && pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    ++pos;
    const std::size_t hours = pos;
    if (!ReadDigits(text, pos, 2, 4, unused)) return false;
    if (pos - hours == 2 && Accept(text, pos, ':') && !ReadDigits(text, pos, 2, 2, unused)) return false;
  }
  SkipBlanks(text, pos);
  return pos == text.size();
}

// What may follow the date: nothing, or a blank or "T" and a time of day.
bool IsDateEnd(std::string_view text, std::size_t pos) {
  if (pos == text.size()) return true;
  if (text[pos] != ' ' && text[pos] != 'T') return false;
  ++pos;
  SkipBlanks(text, pos);
  return IsTimeOfDay(text, pos);
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<long> DateNumber(int year, int month, int day) {
  if (year < 1900 || year > 2999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return {};
  return (year - 1900) * 10000L + month * 100L + day;
}

}  // namespace

std::optional<long> CalendarDateNumber(std::string_view text) {
  std::size_t pos = 0;
  int first, second, third;
  if (!ReadDigits(text, pos, 1, 8, first)) return {};
  const std::size_t firstDigits = pos;
  if (firstDigits == 8) {  // YYYYMMDD
    if (!IsDateEnd(text, pos)) return {};
    return DateNumber(first / 10000, first / 100 % 100, first % 100);
  }
  if (pos >= text.size()) return {};
  const char separator = text[pos++];
  if (firstDigits == 4 && (separator == '-' || separator == '/' || separator == '.')) {  // year first
    if (!ReadDigits(text, pos, 1, 2, second) || !Accept(text, pos, separator) || !ReadDigits(text, pos, 1, 2, third) ||
        !IsDateEnd(text, pos))
      return {};
    return DateNumber(first, second, third);
  }
  if (firstDigits <= 2 && (separator == '/' || separator == '.')) {  // year last
    if (!ReadDigits(text, pos, 1, 2, second) || !Accept(text, pos, separator) || !ReadDigits(text, pos, 4, 4, third) ||
        !IsDateEnd(text, pos))
      return {};
    // Slashes put the month first, dots the day.
    return separator == '/' ? DateNumber(third, first, second) : DateNumber(third, second, first);
  }
  return {};
}

}  // namespace tide
