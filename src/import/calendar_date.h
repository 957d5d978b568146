// Calendar dates as today's data sources write them, turned into the store's
// date number.
#pragma once

#include <optional>
#include <string_view>

namespace tide {

// The date number (year - 1900) x 10000 + month x 100 + day of a text in one
// of the forms YYYY-MM-DD, YYYY/MM/DD, YYYY.MM.DD, YYYYMMDD, M/D/YYYY (slashes
// with the year last: month first) or D.M.YYYY (dots with the year last: day
// first), months and days of one or two digits. A time of day may follow
// after a blank or a "T" (H:MM, then :SS and a fraction, AM/PM, Z or an
// offset such as +01:00); it is ignored. Nothing for any other text, for a
// day the month does not have, or for a year outside 1900..2999 (whose date
// numbers a Single holds exactly).
std::optional<long> CalendarDateNumber(std::string_view text);

}  // namespace tide
