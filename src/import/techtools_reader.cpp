// Technical Tools records of 16 bytes: a header record whose first field is
// the price format code, then per bar a day number and four raw prices, each
// an unsigned 16-bit number (0xFFFF is 65535, not -1), and 6 unread bytes.
#include "import/techtools_reader.h"

#include <string>
#include <string_view>

#include "engine/rounding.h"
#include "import/data_file_problem.h"
#include "import/little_endian.h"
#include "import/reader_contract.h"
#include "io/file_bytes.h"

namespace tide {
namespace {

constexpr int kTechToolsRecordLength = 16;
constexpr int kFirstTechToolsBar = 2;

// Days 1 to 60 of the count come before its March-based formula: January and
// February 1900, the count's 29 February included.
double EarlyTechToolsDate(int day) {
  if (day <= 0) return 0;
  if (day <= 31) return 100 + day;
  return 200 + (day - 31);
}

DataFileResult LoadTechToolsBars(std::string_view bytes, bool fastLoad, AnalysisStore& s) {
  // The last complete record; a file that ends inside its header holds no bar.
  const long whole = static_cast<long>(bytes.size() / kTechToolsRecordLength);
  if (whole < kFirstTechToolsBar) return {DataFileProblem::NoBars};
  const int code = Int16At(bytes, 0);
  // A code outside the table gives no prices at all: refused before anything changes.
  if (!TechToolsPrice(0, code)) return {DataFileProblem::UnknownPriceCode, code};
  const RecordSpan span = SpanOfRecords(whole, whole, bytes.size() % kTechToolsRecordLength != 0);
  s.LastBar = static_cast<Integer>(span.lastBar);
  SetViewBounds(s);
  ApplyFastLoad(s, fastLoad, kFirstTechToolsBar);
  Single* const prices[] = {s.BarOpen, s.BarHigh, s.BarLow, s.BarClose};
  for (int i = s.FirstBar; i <= s.LastBar; ++i) {
    const std::string_view record = *RecordAt(bytes, i, kTechToolsRecordLength);
    s.BarDate[i] = static_cast<Single>(TechToolsDate(UnsignedShortAt(record, 0)));
    for (std::size_t field = 0; field < 4; ++field)
      prices[field][i] = static_cast<Single>(TechToolsPrice(UnsignedShortAt(record, 2 + 2 * field), code).value_or(0));
  }
  RescaleSmallPrices(s, s.FirstBar);
  DataFileResult result = span.cut;
  result.barsLoaded = LoadedBarCount(s);
  return result;
}

}  // namespace

double TechToolsDate(std::uint16_t dayNumber) {
  if (dayNumber <= 60) return EarlyTechToolsDate(dayNumber);
  // Every quantity is positive from day 61 on, so the integer divisions are
  // the count's divisions rounded down.
  const int t = 4 * (dayNumber - 60) - 1;
  int year = t / 1461;
  int day = (t - 1461 * year + 4) / 4;
  int month = (5 * day - 3) / 153;
  const int dayOfMonth = (5 * day - 3 - 153 * month + 5) / 5;
  // Months counted from March: March to December, then January and February
  // of the next year.
  if (month < 10) {
    month += 3;
  } else {
    month -= 9;
    year += 1;
  }
  return 10000.0 * year + 100.0 * month + dayOfMonth;
}

std::optional<double> TechToolsPrice(std::uint16_t p, int code) {
  static constexpr double kPowersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
  const double raw = p;
  if (code >= 1 && code <= 10) return raw / kPowersOfTen[code];
  if (code >= -9 && code <= -1) {
    // The last one (codes -1 to -3) or two digits are the numerator over
    // 2^-code, taken exactly: 1234 under -3 is 123 + 4/8.
    const int digits = code >= -3 ? 10 : 100;
    return static_cast<double>(p / digits) + static_cast<double>(p % digits) / (1 << -code);
  }
  // 2^(code + 10): -11 halves, -18 divides by 256.
  if (code >= -18 && code <= -11) return raw / (1 << -(code + 10));
  switch (code) {
    case 11: return (raw + 30000) / 10;
    case -22: return raw / 20;
    case -23: return raw / 200;
    case -24: return raw / 2000;
    case 0: return raw;
    case 100: return raw * 100;
    case 1000: return raw * 1000;
    default: return std::nullopt;
  }
}

const HeadLimit kTechToolsHead = {RecordFileBytes(0, kTechToolsRecordLength)};

ReadOutcome ReadTechToolsBytes(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s) {
  const DataFileResult result =
      file.readable ? LoadTechToolsBars(file.bytes, request.fastLoad, s) : CannotOpen(file.failure);
  return DataFileOutcome(kTechToolsFileKind, result, request.path);
}

}  // namespace tide
