// Day counts of the calendar.
#include "writers/day_numbers.h"

namespace tide {

long DaysSinceEpoch(long date) {
  long year = 1900 + date / 10000;
  const long month = date / 100 % 100;
  const long day = date % 100;
  // Counted in years that start on 1 March, so the leap day ends a year.
  year -= month <= 2 ? 1 : 0;
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yearOfEra = year - era * 400;
  const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace tide
