// Reading the current security through the table of data formats.
#include "import/reader_dispatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "import/reader_contract.h"
#include "io/case_insensitive_path.h"
#include "io/file_bytes.h"

namespace tide {
namespace {

bool AllPricesFinite(const AnalysisStore& s) {
  for (int i = std::max<int>(s.FirstBar, 1); i <= s.LastBar; ++i)
    if (!std::isfinite(s.BarOpen[i]) || !std::isfinite(s.BarHigh[i]) || !std::isfinite(s.BarLow[i]) ||
        !std::isfinite(s.BarClose[i]) || !std::isfinite(s.BarDate[i]))
      return false;
  return true;
}

bool Performs(ReaderTests tests, const DataFormat& format) {
  return tests == ReaderTests::All || (tests == ReaderTests::FileList) == (format.master == MasterFile::None);
}

LoadRequest RequestFor(AppState& app, const DataFormat& format) {
  ShellState& shell = app.shell;
  LoadRequest request;
  const std::string fileName = format.fileName != nullptr ? format.fileName(shell.DataFileNumber) : shell.SecurityName;
  request.path = DataFilePath(shell, fileName);
  request.folder = shell.DataPath;
  request.fastLoad = app.settings.FastLoad == 1;
  request.dataFileNumber = shell.DataFileNumber;
  request.recordLength = shell.RecordLength;
  request.csiPriceCode = shell.CsiPriceCode;
  return request;
}

ReadOutcome Refused(Ui& ui, const std::string& name, const std::string& cause) {
  ui.ShowMessage(CauseLine(name, cause), "Data File Warning");
  ui.SetCursor(Cursor::Arrow);
  return NotRead(cause);
}

}  // namespace

ReadOutcome ReadDataFile(AppState& app, Ui& ui, const DataFormat& format) {
  const LoadRequest request = RequestFor(app, format);
  std::string failure;
  const UsableEnd usableEnd = format.head->usableEnd != nullptr ? format.head->usableEnd() : UsableEnd();
  const std::optional<FileHead> head =
      ReadFileHead(FindPathIgnoringCase(request.path), format.head->maxBytes, usableEnd, &failure);
  const DataFileBytes file = head ? DataFileBytes{true, head->bytes, head->cut} : DataFileBytes{false, {}, false, failure};
  const ReadOutcome outcome = format.reader(file, request, app.store);

  app.shell.StatusNote = outcome.note;
  if (!outcome.securityName.empty()) app.shell.SecurityName = outcome.securityName;
  if (!outcome.message.empty()) {
    if (outcome.beep) ui.Beep();
    ui.ShowMessage(outcome.message, outcome.title);
    ui.SetCursor(Cursor::Arrow);
  }
  return outcome;
}

ReadOutcome CallMatchingReaders(AppState& app, Ui& ui, StatusLineView& status, ReaderTests tests, bool unpackNumbers) {
  ShellState& shell = app.shell;
  // A note belongs to the load that left it.
  shell.StatusNote.clear();
  const ParsedDataType type = ParseDataType(shell.DataType);
  std::optional<ReadOutcome> outcome;
  if (type.format != nullptr && Performs(tests, *type.format)) {
    if (unpackNumbers && type.format->packed != PackedNumbers::None) {
      shell.DataFileNumber = type.dataFileNumber;
      if (type.format->packed == PackedNumbers::RecordLength) shell.RecordLength = type.recordLength;
      if (type.format->packed == PackedNumbers::PriceCode) shell.CsiPriceCode = type.csiPriceCode;
    }
    outcome = ReadDataFile(app, ui, *type.format);
  }
  // The window's status line shows the note of each load, or nothing.
  status.ShowStatus(shell.StatusNote);
  ClampBarBounds(app.store);
  if (!outcome) return Refused(ui, shell.SecurityName, "no reader reads the data type \"" + shell.DataType + "\"");
  // A read that claims bars must have left some: nothing else is ever shown.
  if (outcome->read && LoadedBarCount(app.store) == 0) return NotRead(kNoBarsCause);
  // The rescale of small prices can carry a huge one past what a Single holds.
  if (outcome->read && !AllPricesFinite(app.store))
    return Refused(ui, shell.SecurityName, "a price is too large to keep once multiplied by 100");
  return *outcome;
}

namespace {

template <typename Store>
auto PriceSeries(Store& s) {
  return std::array{s.BarDate, s.BarOpen, s.BarHigh, s.BarLow, s.BarClose};
}

// What a reader writes: the five price series and the bar bounds, and
// nothing else of the store (the fuzz targets hold them to it).
class ReaderWrites {
 public:
  explicit ReaderWrites(const AnalysisStore& s) : bounds_{s.FirstBar, s.LastBar, s.LastDataBar, s.ViewEndBar} {
    for (std::size_t k = 0; k < series_.size(); ++k) std::copy_n(PriceSeries(s)[k], kSlots, series_[k].begin());
  }
  void Restore(AnalysisStore& s) const {
    for (std::size_t k = 0; k < series_.size(); ++k) std::copy_n(series_[k].begin(), kSlots, PriceSeries(s)[k]);
    s.FirstBar = bounds_[0];
    s.LastBar = bounds_[1];
    s.LastDataBar = bounds_[2];
    s.ViewEndBar = bounds_[3];
  }

 private:
  std::array<std::array<Single, kSlots>, 5> series_{};
  std::array<Integer, 4> bounds_;
};

}  // namespace

ReadOutcome ReadSecurity(AppState& app, Ui& ui, StatusLineView& status, ReaderTests tests, bool unpackNumbers,
                         const SecurityLocation& before) {
  // Readers write the store as they go; a failed read gives back what they wrote.
  const auto kept = std::make_unique<ReaderWrites>(app.store);
  const ReadOutcome outcome = CallMatchingReaders(app, ui, status, tests, unpackNumbers);
  ShellState& shell = app.shell;
  if (outcome.read) {
    shell.Shown = shell.Current = LocationOf(shell);
  } else {
    kept->Restore(app.store);
    Locate(shell, shell.Shown ? *shell.Shown : before);
    shell.Current = shell.Shown;
  }
  return outcome;
}

}  // namespace tide
