// Every input the fuzz targets keep as an edge or a past crash, read as its
// target reads it: the reader's message, and the bounds it leaves after the
// run's clamp. The files live in tests/fuzz/corpus/TARGET/.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "import/ascii_reader.h"
#include "import/computrac_reader.h"
#include "import/csi_reader.h"
#include "import/dated_csv_reader.h"
#include "import/ensign_reader.h"
#include "import/futuresource_reader.h"
#include "import/master_file.h"
#include "import/qmaster_file.h"
#include "import/techtools_reader.h"
#include "import/worden_reader.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"

namespace tide {
namespace {

std::string CorpusFile(const std::string& target, const std::string& file) {
  std::ifstream in(std::string(TIDE_SOURCE_DIR) + "/tests/fuzz/corpus/" + target + "/" + file, std::ios::binary);
  EXPECT_TRUE(in.good()) << target << "/" << file;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcome {
  std::string title;  // of the message shown, "" for none
  int firstBar, lastBar, lastDataBar, viewEndBar;
  friend bool operator==(const Outcome&, const Outcome&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "{\"" << o.title << "\", " << o.firstBar << ", " << o.lastBar << ", " << o.lastDataBar << ", "
               << o.viewEndBar << "}";
  }
};

// The input as its fuzz target hands it to the reader: the file-list readers
// take all of it with Fast Load for an odd size; the CompuTrac/MetaStock and
// CSI targets take their options from the first byte.
Outcome ReadAsItsTarget(const std::string& target, const std::string& input) {
  auto store = std::make_unique<AnalysisStore>();
  LoadRequest request;
  request.path = "/data/SECURITY";
  request.folder = "/data";
  request.dataFileNumber = 1;
  std::string_view bytes = input;
  request.fastLoad = input.size() % 2 == 1;
  const std::uint8_t options = input.empty() ? 0 : static_cast<std::uint8_t>(input[0]);
  ReadOutcome outcome;
  if (target == "computrac_reader") {
    const std::int16_t lengths[] = {20, 24, 28, 32};
    request.recordLength = lengths[options & 3];
    request.fastLoad = (options >> 2) & 1;
    outcome = ReadComputracBytes(InMemory(bytes.substr(1)), request, *store);
  } else if (target == "csi_reader") {
    request.csiPriceCode = (options & 15) - 8;
    request.fastLoad = (options >> 4) & 1;
    outcome = ReadCsiBytes(InMemory(bytes.substr(1)), request, *store);
  } else {
    const struct {
      const char* target;
      Reader reader;
    } readers[] = {{"ascii_reader", ReadAsciiBytes},         {"dated_csv", ReadDatedCsvBytes},
                   {"ensign_reader", ReadEnsignBytes},       {"futuresource_reader", ReadFutureSourceBytes},
                   {"techtools_reader", ReadTechToolsBytes}, {"worden_reader", ReadWordenBytes}};
    for (const auto& r : readers)
      if (target == r.target) outcome = r.reader(InMemory(bytes), request, *store);
  }
  AnalysisStore& s = *store;
  ClampBarBounds(s);
  return {outcome.title, s.FirstBar, s.LastBar, s.LastDataBar, s.ViewEndBar};
}

TEST(FuzzRegressions, ReadersLeaveTheirMessageAndBounds) {
  const struct {
    const char* target;
    const char* file;
    Outcome expected;
  } cases[] = {
      // A read that gives no bar leaves bounds that are no security's: the
      // run puts the store back as it was (ReadSecurity).
      // ASCII: four lines load no bar, nor do three; an empty line ends the
      // data; lines ended by line feeds alone are one line.
      {"ascii_reader", "four-lines.txt", {kAsciiWarningTitle, 1, 4, 0, 0}},
      {"ascii_reader", "three-lines.txt", {kAsciiWarningTitle, 1, 3, 0, 0}},
      {"ascii_reader", "rescale.txt", {"", 5, 5, 5, 5}},
      {"ascii_reader", "empty-line.txt", {"", 5, 5, 5, 5}},
      {"ascii_reader", "lf-only.txt", {kAsciiWarningTitle, 1, 1, 0, 0}},
      {"ascii_reader", "too-few-fields.txt", {kAsciiWarningTitle, 5, 5, 0, 0}},
      {"ascii_reader", "CYCLE20.TXT", {"", 5, 40, 40, 40}},
      // Dated CSV: no header, a date that is none, marks of missing prices,
      // prices beyond a Single, a header alone, a spreadsheet's sep= line,
      // intraday rows (one repeated) in a Time column, newest first.
      {"dated_csv", "no-header.csv", {kDatedCsvWarningTitle, 1, 0, 0, 0}},
      {"dated_csv", "bad-date.csv", {kDatedCsvWarningTitle, 5, 4, 4, 4}},
      {"dated_csv", "missing-marks.csv", {"", 5, 6, 6, 6}},
      {"dated_csv", "newest-first.csv", {"", 5, 32, 32, 32}},
      {"dated_csv", "not-finite.csv", {kDatedCsvWarningTitle, 5, 5, 5, 5}},
      {"dated_csv", "header-only.csv", {kDatedCsvWarningTitle, 5, 4, 4, 4}},
      {"dated_csv", "sep-line.csv", {"", 5, 6, 6, 6}},
      {"dated_csv", "intraday.csv", {"", 5, 7, 7, 7}},
      // CompuTrac/MetaStock: a readable file, Fast Load, a record length of
      // 32, a header beyond the store and the file: its whole records.
      {"computrac_reader", "f1-28.bin", {"", 2, 41, 41, 41}},
      {"computrac_reader", "f1-28-fast.bin", {"", 2, 41, 41, 41}},
      {"computrac_reader", "f1-length32.bin", {kValidFileWarningTitle, 1, 0, 0, 0}},
      {"computrac_reader", "header-6000.bin", {kDataPathWarningTitle, 2, 41, 41, 41}},
      {"csi_reader", "f001.bin", {"", 2, 41, 41, 41}},
      {"csi_reader", "f001-fast.bin", {"", 2, 41, 41, 41}},
      {"ensign_reader", "cut-record.d", {"Ensign File Warning", 1, 40, 40, 40}},
      {"futuresource_reader", "header-only.dch", {"FutureSource File Warning", 1, 0, 0, 0}},
      {"techtools_reader", "randwalk.ttd", {"", 2, 41, 41, 41}},
      {"worden_reader", "largeprc.ndx", {"", 1, 40, 40, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.target) + "/" + c.file);
    EXPECT_EQ(ReadAsItsTarget(c.target, CorpusFile(c.target, c.file)), c.expected);
  }
}

TEST(FuzzRegressions, MasterFilesListTheirEntriesOrWarn) {
  const struct {
    const char* target;
    const char* file;
    std::size_t entries;  // 0: the warning, and the list as it was
  } cases[] = {
      {"master_file", "Master", 5},
      {"master_file", "zero-count", 0},
      {"qmaster_file", "QMaster", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.target) + "/" + c.file);
    auto app = std::make_unique<AppState>();
    RecordingUi ui;
    RecordingFilePanel files;
    const std::string bytes = CorpusFile(c.target, c.file);
    const bool listed = std::string(c.target) == "master_file" ? ReadMasterBytes(*app, ui, files, bytes)
                                                               : ReadQMasterBytes(*app, ui, files, bytes);
    EXPECT_EQ(listed, c.entries > 0);
    EXPECT_EQ(ui.messages.size(), c.entries > 0 ? 0u : 1u);
    EXPECT_EQ(app->shell.MasterListItems.size(), c.entries);
  }
}

}  // namespace
}  // namespace tide
