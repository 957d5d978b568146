// Calendar dates and times of day as today's data sources write them, turned
// into the store's date number and a time that orders the rows of one day.
#pragma once

#include <optional>
#include <string_view>

namespace tide {

// A date number and, when the text gave one, its time of day.
struct CalendarDate {
  long number = 0;      // (year - 1900) x 10000 + month x 100 + day
  int timeOfDay = -1;   // milliseconds after midnight, -1 when none was written
};

// A text in one of the forms YYYY-MM-DD, YYYY/MM/DD, YYYY.MM.DD, YYYYMMDD,
// M/D/YYYY (slashes with the year last: month first) or D.M.YYYY (dots with
// the year last: day first), months and days of one or two digits, optionally
// followed after a blank or a "T" by a time of day (see TimeOfDay). Nothing
// for any other text, for a day the month does not have, or for a year
// outside 1900..2999 (whose date numbers a Single holds exactly).
std::optional<CalendarDate> ReadCalendarDate(std::string_view text);

// The date number alone of ReadCalendarDate.
std::optional<long> CalendarDateNumber(std::string_view text);

// Milliseconds after midnight of H:MM, then optionally :SS and a fraction,
// AM or PM, and Z or an offset such as +01:00 or -0500 (the offset is not
// applied: the rows of a file share it). Hours 0..23, or 0..12 with AM/PM;
// minutes 0..59; seconds 0..60 (a leap second). Nothing for any other text.
std::optional<int> TimeOfDay(std::string_view text);

}  // namespace tide
