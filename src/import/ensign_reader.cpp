// Ensign records of 28 bytes: date as a 32-bit integer YYMMDD, then open,
// high, low and close as 32-bit floats, then 8 bytes the program does not read.
#include "import/ensign_reader.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/rounding.h"
#include "io/case_insensitive_path.h"
#include "import/data_file_problem.h"
#include "import/little_endian.h"
#include "import/reader_contract.h"
#include "io/file_bytes.h"

namespace tide {
namespace {

constexpr int kEnsignRecordLength = 28;
constexpr int kFirstEnsignBar = 1;

DataFileResult LoadEnsignBars(std::string_view bytes, AppState& app) {
  AnalysisStore& s = app.store;
  s.FirstBar = kFirstEnsignBar;
  // The record count is rounded, not truncated: a last record of 14 bytes or
  // more counts as a bar (and is then found cut short below).
  s.LastBar = SaturateToInteger(CInt(static_cast<double>(bytes.size()) / kEnsignRecordLength));
  SetViewBounds(s);
  for (int i = kFirstEnsignBar; i <= s.LastBar; ++i) {
    if (i > kMaxBar) return {DataFileProblem::TooManyBars};
    // A record the file cannot fill whole is never read as zeros.
    const std::optional<std::string_view> record = RecordAt(bytes, i, kEnsignRecordLength);
    if (!record) return {DataFileProblem::TruncatedRecord};
    s.BarDate[i] = static_cast<Single>(SignedLongAt(*record, 0));
    s.BarOpen[i] = SingleAt(*record, 4);
    s.BarHigh[i] = SingleAt(*record, 8);
    s.BarLow[i] = SingleAt(*record, 12);
    s.BarClose[i] = SingleAt(*record, 16);
  }
  ApplyFastLoad(s, app.settings, kFirstEnsignBar);
  RescaleSmallPrices(s, s.FirstBar);
  return {};
}

}  // namespace

void ReadEnsignFile(AppState& app, Ui& ui) {
  const std::string path = DataFilePath(app.shell, app.shell.SecurityName);
  const std::optional<FileHead> head = ReadFileHead(FindPathIgnoringCase(path), RecordFileBytes(0, kEnsignRecordLength));
  ReadEnsignBytes(app, ui, HeadBytes(head));
}

void ReadEnsignBytes(AppState& app, Ui& ui, std::optional<std::string_view> bytes) {
  const std::string path = DataFilePath(app.shell, app.shell.SecurityName);
  const DataFileResult result = bytes ? LoadEnsignBars(*bytes, app) : DataFileResult{DataFileProblem::CannotOpen};
  ReportDataFileProblem(ui, kEnsignFileKind, result, path);
}

}  // namespace tide
