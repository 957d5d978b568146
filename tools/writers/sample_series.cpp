// The bundled sample securities.
#include "writers/sample_series.h"

#include <algorithm>
#include <cmath>

namespace tide {
namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
long DaysFromCivil(int y, int m, int d) {
  // Shifting January and February into the previous year makes each year run March to February, so
  // a leap day always falls last; 1970-01-01 gives y 1969, era 4, yoe 369, doy 306, doe 135080,
  // and 4 × 146097 + 135080 − 719468 = 0.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil: the same March-based era, year-of-era and day-of-year steps, run
// backwards from a day count.
void CivilFromDays(long z, int& y, int& m, int& d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Rounds to whole cents, so 12.345678 becomes 12.35.
double Cents(double price) { return std::round(price * 100) / 100; }

// A bar around a median price with the given range, opening and closing inside
// it; prices in whole cents, so every file format carries the same bars.
SampleBar BarAround(long date, double median, double range, double openShare, double closeShare) {
  const double low = median - range / 2, high = median + range / 2;
  // Open and close sit at the given fractions of the range above the low; median 100, range 2,
  // shares 0.3 and 0.7 give low 99, high 101, open 99.6 and close 100.4.
  return {date, Cents(low + openShare * range), Cents(high), Cents(low), Cents(low + closeShare * range)};
}

// A 64-bit linear congruential generator: portable and fixed.
struct Lcg {
  std::uint64_t state;
  double Next() {  // in [0, 1)
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 53 bits over 2^53 give a value in [0, 1) that a double holds exactly.
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  }
};

}  // namespace

std::vector<long> WeekdayDates(int year, int month, int day, int count) {
  std::vector<long> dates;
  // The loop stops once count dates are collected, so a count of zero or less returns an empty
  // vector.
  for (long z = DaysFromCivil(year, month, day); static_cast<int>(dates.size()) < count; ++z) {
    // Adding 7 keeps the remainder non-negative for days before 1970; day 0 gives 4 and day 2
    // gives 6, a Saturday, which is skipped.
    const long weekday = ((z % 7) + 7 + 4) % 7;  // 1970-01-01 was a Thursday (4)
    if (weekday == 0 || weekday == 6) continue;
    int y, m, d;
    CivilFromDays(z, y, m, d);
    // 2014-12-31 gives 114 × 10000 + 12 × 100 + 31 = 1141231.
    dates.push_back((y - 1900) * 10000L + m * 100L + d);
  }
  return dates;
}

SampleBars CycleBars(int count, double period, double amplitude) {
  const std::vector<long> dates = WeekdayDates(1995, 1, 2, count);
  SampleBars bars;
  for (int t = 0; t < count; ++t) {
    const double median = 100 + amplitude * std::sin(2 * M_PI * t / period);
    bars.push_back(BarAround(dates[t], median, 2, 0.3, 0.7));
  }
  return bars;
}

SampleBars TrendCycleBars(int count, double period, double slope) {
  const std::vector<long> dates = WeekdayDates(1996, 3, 4, count);
  SampleBars bars;
  for (int t = 0; t < count; ++t) {
    const double median = 50 + slope * t + 4 * std::sin(2 * M_PI * t / period);
    bars.push_back(BarAround(dates[t], median, 1.5, 0.25, 0.75));
  }
  return bars;
}

SampleBars RandomWalkBars(int count, std::uint64_t seed, double start, double step) {
  const std::vector<long> dates = WeekdayDates(1986, 1, 2, count);
  Lcg random{seed};
  SampleBars bars;
  double median = start;
  for (int t = 0; t < count; ++t) {
    // The floor at step keeps the median positive however far the walk drifts down.
    median = std::max(median + step * (2 * random.Next() - 1), step);
    const double range = step * (0.5 + random.Next());
    // Four draws are taken per bar in a fixed order, so the same seed always yields the same bars.
    bars.push_back(BarAround(dates[t], median, range, random.Next(), random.Next()));
  }
  return bars;
}

// Taken by value, so the caller's bars stay unchanged; dates and volumes are not scaled.
SampleBars ScaledBars(SampleBars bars, double factor) {
  for (SampleBar& bar : bars) {
    bar.open = Cents(bar.open * factor);
    bar.high = Cents(bar.high * factor);
    bar.low = Cents(bar.low * factor);
    bar.close = Cents(bar.close * factor);
  }
  return bars;
}

}  // namespace tide
