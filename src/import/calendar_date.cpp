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

// The time of day from pos to the end of the text (the forms of TimeOfDay).
std::optional<int> ReadTimeOfDay(std::string_view text, std::size_t pos) {
  int hours, minutes, seconds = 0, milliseconds = 0;
  if (!ReadDigits(text, pos, 1, 2, hours) || !Accept(text, pos, ':') || !ReadDigits(text, pos, 2, 2, minutes))
    return {};
  if (Accept(text, pos, ':')) {
    if (!ReadDigits(text, pos, 2, 2, seconds)) return {};
    if (Accept(text, pos, '.')) {
      // Milliseconds order the rows well enough; further digits are read past.
      const std::size_t start = pos;
      for (int scale = 100; pos < text.size() && IsDigit(text[pos]); ++pos, scale /= 10)
        milliseconds += (text[pos] - '0') * scale;
      if (pos == start) return {};
    }
  }
  SkipBlanks(text, pos);
  const bool morning = AcceptIgnoringCase(text, pos, "am");
  const bool afternoon = !morning && AcceptIgnoringCase(text, pos, "pm");
  SkipBlanks(text, pos);
  if (!Accept(text, pos, 'Z') && pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    ++pos;
    const std::size_t offsetStart = pos;
    int unused;
    if (!ReadDigits(text, pos, 2, 4, unused)) return {};
    if (pos - offsetStart == 2 && Accept(text, pos, ':') && !ReadDigits(text, pos, 2, 2, unused)) return {};
  }
  SkipBlanks(text, pos);
  if (pos != text.size()) return {};
  if (morning || afternoon) {
    if (hours > 12) return {};
    hours = hours % 12 + (afternoon ? 12 : 0);  // 12 AM is midnight, 12 PM noon
  }
  if (hours > 23 || minutes > 59 || seconds > 60) return {};
  return ((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
}

// What may follow the date: nothing, or a blank or "T" and a time of day.
bool ReadDateEnd(std::string_view text, std::size_t pos, int& timeOfDay) {
  timeOfDay = -1;
  if (pos == text.size()) return true;
  if (text[pos] != ' ' && text[pos] != 'T') return false;
  ++pos;
  SkipBlanks(text, pos);
  const std::optional<int> time = ReadTimeOfDay(text, pos);
  if (!time) return false;
  timeOfDay = *time;
  return true;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<CalendarDate> DateOf(int year, int month, int day, int timeOfDay) {
  if (year < 1900 || year > 2999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return {};
  return CalendarDate{(year - 1900) * 10000L + month * 100L + day, timeOfDay};
}

}  // namespace

std::optional<CalendarDate> ReadCalendarDate(std::string_view text) {
  std::size_t pos = 0;
  int first, second, third, timeOfDay;
  if (!ReadDigits(text, pos, 1, 8, first)) return {};
  const std::size_t firstDigits = pos;
  if (firstDigits == 8) {  // YYYYMMDD
    if (!ReadDateEnd(text, pos, timeOfDay)) return {};
    return DateOf(first / 10000, first / 100 % 100, first % 100, timeOfDay);
  }
  if (pos >= text.size()) return {};
  const char separator = text[pos++];
  if (firstDigits == 4 && (separator == '-' || separator == '/' || separator == '.')) {  // year first
    if (!ReadDigits(text, pos, 1, 2, second) || !Accept(text, pos, separator) || !ReadDigits(text, pos, 1, 2, third) ||
        !ReadDateEnd(text, pos, timeOfDay))
      return {};
    return DateOf(first, second, third, timeOfDay);
  }
  if (firstDigits <= 2 && (separator == '/' || separator == '.')) {  // year last
    if (!ReadDigits(text, pos, 1, 2, second) || !Accept(text, pos, separator) || !ReadDigits(text, pos, 4, 4, third) ||
        !ReadDateEnd(text, pos, timeOfDay))
      return {};
    // Slashes put the month first, dots the day.
    return separator == '/' ? DateOf(third, first, second, timeOfDay) : DateOf(third, second, first, timeOfDay);
  }
  return {};
}

std::optional<long> CalendarDateNumber(std::string_view text) {
  const std::optional<CalendarDate> date = ReadCalendarDate(text);
  if (!date) return {};
  return date->number;
}

std::optional<int> TimeOfDay(std::string_view text) { return ReadTimeOfDay(text, 0); }

}  // namespace tide
