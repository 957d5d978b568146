// FutureSource records of 10 bytes: a day number and four prices in
// hundredths, each an unsigned 16-bit number (0xFFFF is 65535, not -1).
#include "import/futuresource_reader.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/rounding.h"
#include "import/data_file_problem.h"
#include "import/little_endian.h"
#include "import/reader_contract.h"
#include "io/file_bytes.h"

namespace tide {
namespace {

constexpr int kFutureSourceRecordLength = 10;
constexpr int kHeaderRecords = 15;
constexpr int kFirstFutureSourceBar = kHeaderRecords + 1;

Single Hundredths(std::uint16_t raw) { return static_cast<Single>(raw * 0.01); }

DataFileResult LoadFutureSourceBars(std::string_view bytes, bool fastLoad, AnalysisStore& s) {
  // The last complete record; a file that ends inside its header holds no bar.
  const long whole = static_cast<long>(bytes.size() / kFutureSourceRecordLength);
  if (whole < kFirstFutureSourceBar) return {DataFileProblem::NoBars};
  const RecordSpan span = SpanOfRecords(whole, whole, bytes.size() % kFutureSourceRecordLength != 0);
  s.LastBar = static_cast<Integer>(span.lastBar);
  SetViewBounds(s);
  ApplyFastLoad(s, fastLoad, kFirstFutureSourceBar);
  for (int i = s.FirstBar; i <= s.LastBar; ++i) {
    const std::string_view record = *RecordAt(bytes, i, kFutureSourceRecordLength);
    s.BarDate[i] = static_cast<Single>(FutureSourceDate(UnsignedShortAt(record, 0)));
    s.BarOpen[i] = Hundredths(UnsignedShortAt(record, 2));
    s.BarHigh[i] = Hundredths(UnsignedShortAt(record, 4));
    s.BarLow[i] = Hundredths(UnsignedShortAt(record, 6));
    s.BarClose[i] = Hundredths(UnsignedShortAt(record, 8));
    SubstituteOpen(s, i);
  }
  RescaleSmallPrices(s, s.FirstBar);
  DataFileResult result = span.cut;
  result.barsLoaded = LoadedBarCount(s);
  return result;
}

}  // namespace

double FutureSourceDate(std::uint16_t dayNumber) {
  static constexpr int kMonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The divisions of the count are real divisions rounded down; in integers
  // only day 0 (the last day of 1960) reaches below zero.
  const int d = dayNumber;
  int year = d == 0 ? -1 : (4 * d - 1) / 1461;
  int day = d - (d == 0 ? -366 : 1461 * year / 4);  // day of the year, 1 to 366
  year += 61;
  // Every fourth year from 1904 has 366 days in this count; over the range of a
  // 16-bit day number that is exactly the years divisible by 4.
  int month = 0;
  for (int guard = 0; guard < 24; ++guard) {
    const int length = kMonthLength[month] + (month == 1 && year % 4 == 0 ? 1 : 0);
    if (day <= length) break;
    day -= length;
    month = month == 11 ? 0 : month + 1;
  }
  return year * 10000.0 + (month + 1) * 100.0 + day;
}

const HeadLimit kFutureSourceHead = {RecordFileBytes(0, kFutureSourceRecordLength)};

ReadOutcome ReadFutureSourceBytes(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s) {
  const DataFileResult result =
      file.readable ? LoadFutureSourceBars(file.bytes, request.fastLoad, s) : CannotOpen(file.failure);
  return DataFileOutcome(kFutureSourceFileKind, result, request.path);
}

}  // namespace tide
