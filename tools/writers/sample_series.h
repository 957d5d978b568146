// The bundled sample securities: deterministic price series of known shape.
#pragma once

#include <cstdint>
#include <string>

#include "writers/sample_bar.h"

namespace tide {

// Consecutive weekdays from year/month/day, as YYMMDD with YY = year - 1900
// (so 2014-12-31 is 1141231).
std::vector<long> WeekdayDates(int year, int month, int day, int count);

// A clean cycle: median price 100 + amplitude x sin(2 pi t / period), a range of 2.
SampleBars CycleBars(int count, double period, double amplitude);

// A rising trend of `slope` per bar with a cycle on top.
SampleBars TrendCycleBars(int count, double period, double slope);

// A random walk from `start`, driven by a fixed-seed generator: the same bars
// on every machine.
SampleBars RandomWalkBars(int count, std::uint64_t seed, double start, double step);

// Every price multiplied by factor (for the small- and large-price samples).
SampleBars ScaledBars(SampleBars bars, double factor);

}  // namespace tide
