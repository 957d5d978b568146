// Worden TC2000 files: a 48-byte header, then records of X four-byte MBF
// fields, of which date, high, low, close, (volume,) open are read.
#include "import/worden_reader.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/rounding.h"
#include "import/data_file_problem.h"
#include "import/mbf.h"
#include "import/reader_contract.h"
#include "import/record_view.h"
#include "io/file_bytes.h"

namespace tide {
namespace {

constexpr std::size_t kHeaderLength = 48;
constexpr std::size_t kNameLength = 22;
constexpr std::size_t kFieldCountOffset = 26;
constexpr int kDailyFields = 6;  // date, high, low, close, volume, open
constexpr int kFirstWordenBar = 1;

// The field-count byte holds X + 71 ("M" for 6), or X itself when below 71.
int FieldCount(std::uint8_t c) { return c < 71 ? c : c - 71; }

// The header and records up to kLastReadBar at the longest stride a
// field-count byte can give (255 - 71 fields).
constexpr std::size_t kMostWordenBytes = RecordFileBytes(kHeaderLength, 4 * (255 - 71));

// The name as a line of text: it ends at a NUL, and any other control
// character becomes a blank, since it lands in the window title and in
// portfolio lines.
std::string HeaderName(std::string_view header) {
  std::string name;
  for (std::size_t k = 0; k < kNameLength && header[k] != '\0'; ++k)
    name += static_cast<unsigned char>(header[k]) < 32 ? ' ' : header[k];
  return name;
}

Single Field(std::string_view record, int index) { return MbfToSingle(record.data() + 4 * index); }

DataFileResult LoadWordenBars(std::string_view bytes, bool fastLoad, AnalysisStore& s, std::string& name) {
  if (bytes.size() < kHeaderLength) return {DataFileProblem::NoBars};
  const int fields = FieldCount(ByteAt(bytes, kFieldCountOffset));
  // Fewer fields than a daily record holds would put the open (or more) in the
  // next record: such a file is refused before anything changes.
  if (fields < kDailyFields) return {DataFileProblem::BadFieldCount, fields};
  const std::string_view records = bytes.substr(kHeaderLength);
  const std::size_t length = 4 * static_cast<std::size_t>(fields);
  // The count follows the stride of X fields (24 bytes for the usual 6) and
  // ends at the last whole record.
  const long whole = static_cast<long>(records.size() / length);
  if (whole < kFirstWordenBar) return {DataFileProblem::NoBars};
  // A blank name field leaves the file's own name.
  name = HeaderName(bytes);
  if (name.find_first_not_of(' ') == std::string::npos) name.clear();

  const RecordSpan span = SpanOfRecords(whole, whole, records.size() % length != 0);
  s.LastBar = static_cast<Integer>(span.lastBar);
  SetViewBounds(s);
  ApplyFastLoad(s, fastLoad, kFirstWordenBar);
  for (int i = kFirstWordenBar; i <= s.LastBar; ++i) {
    const std::string_view record = *RecordAt(records, i, static_cast<long long>(length));
    s.BarDate[i] = Field(record, 0);
    s.BarHigh[i] = Field(record, 1);
    s.BarLow[i] = Field(record, 2);
    s.BarClose[i] = Field(record, 3);
    s.BarOpen[i] = Field(record, 5);
  }
  RescaleSmallPrices(s, s.FirstBar);
  DataFileResult result = span.cut;
  result.barsLoaded = LoadedBarCount(s);
  return result;
}

}  // namespace

const HeadLimit kWordenHead = {kMostWordenBytes};

ReadOutcome ReadWordenBytes(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s) {
  std::string name;
  const DataFileResult result =
      file.readable ? LoadWordenBars(file.bytes, request.fastLoad, s, name) : CannotOpen(file.failure);
  ReadOutcome outcome = DataFileOutcome(kWordenFileKind, result, request.path);
  if (outcome.read) outcome.securityName = name;
  return outcome;
}

}  // namespace tide
