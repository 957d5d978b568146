// Ensign records of 28 bytes: date as a 32-bit integer YYMMDD, then open,
// high, low and close as 32-bit floats, then 8 bytes the program does not read.
#include "import/ensign_reader.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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

constexpr int kEnsignRecordLength = 28;
constexpr int kFirstEnsignBar = 1;


DataFileResult LoadEnsignBars(std::string_view bytes, bool fastLoad, AnalysisStore& s) {
  const long whole = static_cast<long>(bytes.size() / kEnsignRecordLength);
  if (whole == 0) return {DataFileProblem::NoBars};
  // The last record counts only when whole: a piece of one is never read as zeros.
  RecordSpan span = SpanOfRecords(whole, whole, bytes.size() % kEnsignRecordLength != 0);
  for (long i = kFirstEnsignBar; i <= span.lastBar; ++i) {
    const std::string_view record = *RecordAt(bytes, i, kEnsignRecordLength);
    const Single prices[] = {SingleAt(record, 4), SingleAt(record, 8), SingleAt(record, 12), SingleAt(record, 16)};
    // A NaN or an infinity is no price: the bars end before it, and it never
    // reaches the store.
    if (!std::all_of(std::begin(prices), std::end(prices), [](Single p) { return std::isfinite(p); })) {
      span.cut = {DataFileProblem::NotFinite, i};
      span.lastBar = i - 1;
      break;
    }
    const int bar = static_cast<int>(i);
    s.BarDate[bar] = static_cast<Single>(SignedLongAt(record, 0));
    s.BarOpen[bar] = prices[0];
    s.BarHigh[bar] = prices[1];
    s.BarLow[bar] = prices[2];
    s.BarClose[bar] = prices[3];
  }
  s.FirstBar = kFirstEnsignBar;
  s.LastBar = static_cast<Integer>(span.lastBar);
  SetViewBounds(s);
  ApplyFastLoad(s, fastLoad, kFirstEnsignBar);
  RescaleSmallPrices(s, s.FirstBar);
  span.cut.barsLoaded = LoadedBarCount(s);
  return span.cut;
}

}  // namespace

const HeadLimit kEnsignHead = {RecordFileBytes(0, kEnsignRecordLength)};

ReadOutcome ReadEnsignBytes(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s) {
  const DataFileResult result =
      file.readable ? LoadEnsignBars(file.bytes, request.fastLoad, s) : CannotOpen(file.failure);
  return DataFileOutcome(kEnsignFileKind, result, request.path);
}

}  // namespace tide
