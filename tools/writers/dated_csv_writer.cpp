// Writes bars as a Dated CSV file.
#include "writers/dated_csv_writer.h"

#include <algorithm>
#include <cstdio>

namespace tide {
namespace {

// YYMMDD with YY = year - 1900 as YYYY-MM-DD.
std::string CalendarDate(long date) {
  char text[40];
  // The year is 1900 plus the leading digits, e.g. 1141231 gives 1900 + 114 = 2014, month 12, day
  // 31, printed "2014-12-31".
  std::snprintf(text, sizeof text, "%04ld-%02ld-%02ld", 1900 + date / 10000, date / 100 % 100, date % 100);
  return text;
}

}  // namespace

std::string DatedCsvFileText(const SampleBars& bars, char separator, bool newestFirst) {
  const std::string s(1, separator);
  std::string text = "Date" + s + "Open" + s + "High" + s + "Low" + s + "Close" + s + "Volume\n";
  // Copied so that reversing for newestFirst leaves the caller's bars in order.
  SampleBars rows = bars;
  if (newestFirst) std::reverse(rows.begin(), rows.end());
  char prices[160];
  for (const SampleBar& bar : rows) {
    std::snprintf(prices, sizeof prices, "%.2f%c%.2f%c%.2f%c%.2f%c%.0f", bar.open, separator, bar.high, separator,
                  bar.low, separator, bar.close, separator, bar.volume);
    std::string row = CalendarDate(bar.date) + s + prices;
    // The date holds no dots, so only the prices change: "12.50;13.00" becomes "12,50;13,00".
    // Volume is printed with no decimals.
    if (separator == ';') std::replace(row.begin(), row.end(), '.', ',');
    text += row + "\n";
  }
  return text;
}

}  // namespace tide
