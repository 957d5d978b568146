// F<n>.DAT: a header record whose second 16-bit word is the number of the last
// record, then one record of 4-byte MBF fields per bar.
#include "import/computrac_reader.h"

#include <optional>
#include <string_view>

#include "io/case_insensitive_path.h"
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

DataFileResult LoadComputracBars(std::string_view file, AppState& app) {
  AnalysisStore& s = app.store;
  const std::optional<std::string_view> header = RecordAt(file, 1, kHeaderLength);
  if (!header) return {DataFileProblem::NoBars};
  const long claimed = Int16At(*header, kLastRecordOffset);
  const int length = app.shell.RecordLength;
  if (length != 20 && length != 24 && length != 28) return {DataFileProblem::BadRecordLength, length};
  if (claimed < kFirstComputracBar) return {DataFileProblem::NoBars};
  // The header may name records the file does not hold: the bars end at the last whole one.
  const RecordSpan span = SpanOfRecords(claimed, static_cast<long>(file.size() / static_cast<std::size_t>(length)), false);
  if (span.lastBar < kFirstComputracBar) return {DataFileProblem::NoBars};
  s.LastBar = static_cast<Integer>(span.lastBar);
  SetViewBounds(s);
  ApplyFastLoad(s, app.settings, kFirstComputracBar);
  for (int i = s.FirstBar; i <= s.LastBar; ++i) StoreBar(*RecordAt(file, i, length), length, s, i);
  RescaleSmallPrices(s, s.FirstBar);
  DataFileResult result = span.cut;
  result.barsLoaded = LoadedBarCount(s);
  return result;
}

// A file that cannot be read is one the directory does not offer: the
// warning of a missing file, with the cause on its second line. A record
// length no daily file has is the invalid format's warning.
ReadOutcome ReportComputracProblem(AppState& app, Ui& ui, const DataFileResult& result) {
  if (result.problem == DataFileProblem::None) return {};
  const std::string path = DataFilePath(app.shell, ComputracFileName(app.shell.DataFileNumber));
  const std::string line = DataFileProblemLine(kComputracFileKind, result, path);
  if (result.problem == DataFileProblem::BadRecordLength) {
    ui.Beep();
    ui.ShowMessage(std::string(kInvalidDailyFormatText) + "\n" + line, kValidFileWarningTitle);
  } else if (result.problem == DataFileProblem::CannotOpen) {
    ui.ShowMessage(ComputracMissingText(app.shell) + "\n" + line, kDataPathWarningTitle);
  } else {
    ui.ShowMessage(line, kDataPathWarningTitle);
  }
  ui.SetCursor(Cursor::Arrow);
  return DataFileOutcome(kComputracFileKind, result);
}

}  // namespace

std::string ComputracFileName(int fileNumber) { return "F" + std::to_string(fileNumber) + ".DAT"; }

std::string ComputracMissingText(const ShellState& shell) {
  // Always one separator before the F, even after a DataPath that ends in one.
  return "Could not find " + shell.DataPath + "/" + ComputracFileName(shell.DataFileNumber) +
         " in the selected directory.";
}

ReadOutcome ReadComputracFile(AppState& app, Ui& ui) {
  const std::string path = FindPathIgnoringCase(DataFilePath(app.shell, ComputracFileName(app.shell.DataFileNumber)));
  // Records of the longest readable length, the header record among them.
  std::string failure;
  const std::optional<FileHead> head = ReadFileHead(path, RecordFileBytes(0, kLongestRecordLength), {}, &failure);
  if (!head) return ReportComputracProblem(app, ui, CannotOpen(failure));
  return ReadComputracBytes(app, ui, head->bytes);
}

ReadOutcome ReadComputracBytes(AppState& app, Ui& ui, std::optional<std::string_view> bytes) {
  return ReportComputracProblem(app, ui, bytes ? LoadComputracBars(*bytes, app) : CannotOpen("cannot be read"));
}

}  // namespace tide
