// F<n>.DAT: a header record whose second 16-bit word is the number of the last
// record, then one record of 4-byte MBF fields per bar.
#include "import/computrac_reader.h"

#include <optional>
#include <string_view>

#include "import/data_file_problem.h"
#include "import/mbf.h"
#include "import/reader_contract.h"
#include "import/record_view.h"
#include "io/file_bytes.h"

namespace tide {

const char* const kInvalidDailyFormatText = "File does not have a valid daily file format.";

namespace {

constexpr int kFirstComputracBar = 2;
// The header is read as a record of the shortest length; only its first four
// bytes matter, so this serves every record length.
constexpr int kHeaderLength = 20;
constexpr std::size_t kLastRecordOffset = 2;
constexpr int kLongestRecordLength = 28;

Single Field(std::string_view record, int index) { return MbfToSingle(record.data() + 4 * index); }

// Fields by record length: 20 bytes date, high, low, close, volume (the open is
// the middle of the range); 24 bytes date, open, high, low, close, volume; 28
// bytes the same and open interest, with the open substitute for an open of 0.
void StoreBar(std::string_view record, int length, AnalysisStore& s, int i) {
  s.BarDate[i] = Field(record, 0);
  if (length == 20) {
    s.BarHigh[i] = Field(record, 1);
    s.BarLow[i] = Field(record, 2);
    s.BarClose[i] = Field(record, 3);
    s.BarOpen[i] = static_cast<Single>((static_cast<double>(s.BarHigh[i]) + s.BarLow[i]) / 2);
    return;
  }
  s.BarOpen[i] = Field(record, 1);
  s.BarHigh[i] = Field(record, 2);
  s.BarLow[i] = Field(record, 3);
  s.BarClose[i] = Field(record, 4);
  if (length == 28) SubstituteOpen(s, i);
}

DataFileResult LoadComputracBars(std::string_view file, const LoadRequest& request, AnalysisStore& s) {
  const std::optional<std::string_view> header = RecordAt(file, 1, kHeaderLength);
  if (!header) return {DataFileProblem::NoBars};
  const long claimed = Int16At(*header, kLastRecordOffset);
  const int length = request.recordLength;
  if (length != 20 && length != 24 && length != 28) return {DataFileProblem::BadRecordLength, length};
  if (claimed < kFirstComputracBar) return {DataFileProblem::NoBars};
  // The header may name records the file does not hold: the bars end at the last whole one.
  const RecordSpan span = SpanOfRecords(claimed, static_cast<long>(file.size() / static_cast<std::size_t>(length)), false);
  if (span.lastBar < kFirstComputracBar) return {DataFileProblem::NoBars};
  s.LastBar = static_cast<Integer>(span.lastBar);
  SetViewBounds(s);
  ApplyFastLoad(s, request.fastLoad, kFirstComputracBar);
  for (int i = s.FirstBar; i <= s.LastBar; ++i) StoreBar(*RecordAt(file, i, length), length, s, i);
  RescaleSmallPrices(s, s.FirstBar);
  DataFileResult result = span.cut;
  result.barsLoaded = LoadedBarCount(s);
  return result;
}

// A file that cannot be read is one the directory does not offer: the
// warning of a missing file, with the cause on its second line. A record
// length no daily file has is the invalid format's warning, after a beep.
ReadOutcome ComputracOutcome(const LoadRequest& request, const DataFileResult& result) {
  ReadOutcome outcome = DataFileOutcome(kComputracFileKind, result, request.path);
  if (result.problem == DataFileProblem::BadRecordLength) {
    outcome.beep = true;
    return Told(std::move(outcome), kValidFileWarningTitle, std::string(kInvalidDailyFormatText) + "\n" + outcome.message);
  }
  if (result.problem == DataFileProblem::CannotOpen)
    return Told(std::move(outcome), kDataPathWarningTitle,
                ComputracMissingText(request.folder, request.dataFileNumber) + "\n" + outcome.message);
  return outcome;
}

}  // namespace

std::string ComputracFileName(int fileNumber) { return "F" + std::to_string(fileNumber) + ".DAT"; }

std::string ComputracMissingText(const std::string& folder, int fileNumber) {
  // Always one separator before the F, even after a folder that ends in one.
  return "Could not find " + folder + "/" + ComputracFileName(fileNumber) + " in the selected directory.";
}

// Records of the longest readable length, the header record among them.
const HeadLimit kComputracHead = {RecordFileBytes(0, kLongestRecordLength)};

ReadOutcome ReadComputracBytes(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s) {
  return ComputracOutcome(request, file.readable ? LoadComputracBars(file.bytes, request, s) : CannotOpen(file.failure));
}

}  // namespace tide
