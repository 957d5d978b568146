// Day counts of the calendar, for the writers of formats that store a date as
// a day number.
#pragma once

namespace tide {

// Days from 1 January 1970 to the date YYMMDD (YY = year - 1900, so 2014-12-31
// is 1141231), negative before 1970. Proleptic Gregorian calendar.
long DaysSinceEpoch(long date);

}  // namespace tide
