// Writes bars as an ASCII price file.
#include "writers/ascii_writer.h"

#include <cstdio>

namespace tide {

std::string AsciiFileText(const SampleBars& bars, const std::string& title) {
  std::string text = title + "\r\nGenerated sample data\r\nDates are YYMMDD, years after 1999 as 1YYMMDD\r\n"
                     "Date,Open,High,Low,Close\r\n";
  char line[160];
  for (const SampleBar& bar : bars) {
    std::snprintf(line, sizeof line, "%ld,%.2f,%.2f,%.2f,%.2f\r\n", bar.date, bar.open, bar.high, bar.low, bar.close);
    text += line;
  }
  return text;
}

}  // namespace tide
