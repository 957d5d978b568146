// The table of reader tests.
#include "import/reader_dispatch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

#include "import/ascii_reader.h"
#include "import/computrac_reader.h"
#include "import/csi_reader.h"
#include "import/dated_csv_reader.h"
#include "import/ensign_reader.h"
#include "import/futuresource_reader.h"
#include "import/packed_number.h"
#include "import/techtools_reader.h"
#include "import/worden_reader.h"

namespace tide {
namespace {

using Reader = ReadOutcome (*)(AppState&, Ui&);

// Before the CSI reader: file number from the last 3 characters, price code
// from characters 4 to 6.
void UnpackCsiNumbers(ShellState& shell) {
  shell.DataFileNumber = PackedInteger(shell.DataType.substr(12, 3));
  shell.CsiPriceCode = PackedNumber(shell.DataType.substr(3, 3));
}

// Before the CompuTrac/MetaStock reader: file number from the last 3
// characters, record length from characters 10 to 12.
void UnpackComputracNumbers(ShellState& shell) {
  shell.DataFileNumber = PackedInteger(shell.DataType.substr(12, 3));
  shell.RecordLength = PackedInteger(shell.DataType.substr(9, 3));
}

struct ReaderTest {
  std::string_view prefix;  // compared with the first prefix.size() characters
  std::string_view alternative;  // a second prefix of the same length, or empty
  bool fileList;             // a test the file list performs (else the master list)
  Reader reader;
  void (*unpack)(ShellState&);
};

const ReaderTest kReaderTests[] = {
    {"ASCII", "", true, ReadAsciiFile, nullptr},
    {"Ensign", "", true, ReadEnsignFile, nullptr},
    {"FutureSource", "", true, ReadFutureSourceFile, nullptr},
    {"Technical Tools", "", true, ReadTechToolsFile, nullptr},
    {"Worden TC2000  ", "", true, ReadWordenFile, nullptr},
    {"CSI", "", false, ReadCsiFile, UnpackCsiNumbers},
    {"CompuTrac", "MetaStock", false, ReadComputracFile, UnpackComputracNumbers},
    {"Dated CSV", "", true, ReadDatedCsvFile, nullptr},
};

bool AllPricesFinite(const AnalysisStore& s) {
  for (int i = std::max<int>(s.FirstBar, 1); i <= s.LastBar; ++i)
    if (!std::isfinite(s.BarOpen[i]) || !std::isfinite(s.BarHigh[i]) || !std::isfinite(s.BarLow[i]) ||
        !std::isfinite(s.BarClose[i]) || !std::isfinite(s.BarDate[i]))
      return false;
  return true;
}

bool Matches(const ReaderTest& test, std::string_view dataType) {
  const std::string_view head = dataType.substr(0, test.prefix.size());
  return head == test.prefix || (!test.alternative.empty() && head == test.alternative);
}

}  // namespace

ReadOutcome CallMatchingReaders(AppState& app, Ui& ui, ReaderTests tests, bool unpackNumbers) {
  // A note belongs to the load that left it.
  app.shell.StatusNote.clear();
  std::optional<ReadOutcome> outcome;
  for (const ReaderTest& test : kReaderTests) {
    const bool performed = tests == ReaderTests::All || (tests == ReaderTests::FileList) == test.fileList;
    if (!performed || !Matches(test, app.shell.DataType)) continue;
    if (unpackNumbers && test.unpack != nullptr) test.unpack(app.shell);
    outcome = test.reader(app, ui);
  }
  // The window's status line shows the note of each load, or nothing.
  ui.SetCaption(Control::StatusLine, app.shell.StatusNote);
  ClampBarBounds(app.store);
  if (!outcome) {
    const std::string cause = "no reader reads the data type \"" + app.shell.DataType + "\"";
    ui.ShowMessage(CauseLine(app.shell.SecurityName, cause), "Data Type Warning");
    return NotRead(cause);
  }
  // A read that claims bars must have left some: nothing else is ever shown.
  if (outcome->read && LoadedBarCount(app.store) == 0) return NotRead(kNoBarsCause);
  // The rescale of small prices can carry a huge one past what a Single holds.
  if (outcome->read && !AllPricesFinite(app.store)) {
    const std::string cause = "a price is too large to keep once multiplied by 100";
    ui.ShowMessage(CauseLine(app.shell.SecurityName, cause), "Data File Warning");
    return NotRead(cause);
  }
  return *outcome;
}

ReadOutcome ReadSecurity(AppState& app, Ui& ui, ReaderTests tests, bool unpackNumbers,
                         const SecurityLocation& before) {
  // Readers write the store as they go; a failed read gives it back whole.
  const auto kept = std::make_unique<AnalysisStore>(app.store);
  const ReadOutcome outcome = CallMatchingReaders(app, ui, tests, unpackNumbers);
  ShellState& shell = app.shell;
  if (outcome.read) {
    shell.Shown = shell.Current = LocationOf(shell);
  } else {
    app.store = *kept;
    Locate(shell, shell.Shown ? *shell.Shown : before);
    shell.Current = shell.Shown;
  }
  return outcome;
}

}  // namespace tide
