// The Worden TC2000 reader: a 48-byte header with the name and the field-count
// byte, then records of MBF fields date, high, low, close, volume, open.
#include "import/worden_reader.h"
#include "import/reader_dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "import/data_file_problem.h"
#include "import/file_reader_test_support.h"
#include "writers/worden_writer.h"

namespace tide {
namespace {

using file_reader_test::ReaderRun;
using file_reader_test::RunTide98;

// Bar k (from 1) dated 990101 + k, open 100 + k, high 101 + k, low 99 + k, close 100.5 + k.
SampleBars Bars(int count) {
  SampleBars bars;
  for (int k = 1; k <= count; ++k) bars.push_back({990101 + k, 100.0 + k, 101.0 + k, 99.0 + k, 100.5 + k, 1e6});
  return bars;
}

TEST(WordenReader, LoadsBarsAndTakesTheName) {
  SampleBars bars = Bars(3);
  bars[1] = {1141231, 0, 12.25, 11.5, 12, 5e5};  // an open of 0 stays 0
  ReaderRun run;
  run.MarkStore(-1);
  run.Load(*FormatNamed("worden"), "IBM.NDX", WordenFileBytes(bars, "INTL BUSINESS MACHINES CORP"));
  const AnalysisStore& s = run.app.store;
  EXPECT_TRUE(run.ui.messages.empty());
  EXPECT_EQ(run.app.shell.SecurityName, "INTL BUSINESS MACHINES");  // the 22 characters as they stand
  EXPECT_EQ(s.FirstBar, 1);
  EXPECT_EQ(s.LastBar, 3);
  EXPECT_EQ(s.LastDataBar, 3);
  EXPECT_EQ(s.ViewEndBar, 3);
  EXPECT_EQ(s.BarDate[1], 990102.0f);
  EXPECT_EQ(s.BarOpen[1], 101.0f);
  EXPECT_EQ(s.BarHigh[1], 102.0f);
  EXPECT_EQ(s.BarLow[1], 100.0f);
  EXPECT_EQ(s.BarClose[1], 101.5f);
  EXPECT_EQ(s.BarDate[2], 1141231.0f);
  EXPECT_EQ(s.BarOpen[2], 0.0f);
  EXPECT_EQ(s.BarHigh[2], 12.25f);
  EXPECT_EQ(s.BarClose[3], 103.5f);
  EXPECT_EQ(s.BarClose[4], -1.0f);
}

// The name ends at a NUL and never carries control characters into the title
// or a portfolio line; a blank name leaves the file's own.
TEST(WordenReader, NameFromTheHeader) {
  struct Case {
    std::string field;
    const char* name;
  };
  const Case cases[] = {
      {"SP 500", "SP 500                "},
      {std::string("IBM\0XYZ", 7), "IBM"},
      {"A\r\nB\tC", "A  B C                "},
      {"", "KEEP.NDX"},
      {std::string(22, '\0'), "KEEP.NDX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = WordenFileBytes(Bars(1), "");
    bytes.replace(0, c.field.size(), c.field);
    ReaderRun run;
    run.Load(*FormatNamed("worden"), "KEEP.NDX", bytes);
    EXPECT_EQ(run.app.shell.SecurityName, c.name);
    EXPECT_EQ(run.app.store.LastBar, 1);
  }
}

// The record stride follows the field count X (the byte, or the byte - 71 from
// 71 on); LastBar is the last whole record of that stride. Fewer than 6 fields
// cannot hold a daily bar, and a file without a record holds none: both are
// refused before anything changes.
TEST(WordenReader, FieldCountAndRecordCount) {
  struct Case {
    const char* name;
    std::uint8_t fieldCountByte;
    int bars, extraBytes;
    int lastBar;  // 77: the store kept its bounds
    const char* message;  // after the path; "" for none
  };
  const Case cases[] = {
      {"byte 77 (M): 6 fields", 77, 100, 0, 100, ""},
      {"byte 6: 6 fields", 6, 100, 0, 100, ""},
      {"no records", 77, 0, 0, 77, " holds no bars"},
      {"a header cut short", 77, 0, -20, 77, " holds no bars"},
      {"half a record more", 77, 2, 12, 2, ": the last record is incomplete; 2 bars were loaded."},
      {"11 extra bytes", 77, 3, 11, 3, ": the last record is incomplete; 3 bars were loaded."},
      {"byte 78: 7 fields of 28 bytes", 78, 10, 0, 10, ""},
      {"byte 255: 184 fields", 255, 3, 0, 3, ""},
      {"byte 5: 5 fields", 5, 3, 0, 77, " has 5 fields per record; a daily file needs at least 6.  No bars were loaded."},
      {"byte 71: no fields", 71, 3, 0, 77, " has 0 fields per record; a daily file needs at least 6.  No bars were loaded."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = WordenFileBytes(Bars(c.bars), "X", c.fieldCountByte);
    if (c.extraBytes < 0) bytes.resize(bytes.size() - static_cast<std::size_t>(-c.extraBytes));
    bytes.append(static_cast<std::size_t>(std::max(c.extraBytes, 0)), '\x55');
    ReaderRun run;
    run.MarkStore(-1);
    const bool loaded = c.lastBar != 77;
    EXPECT_EQ(run.Load(*FormatNamed("worden"), "W.NDX", bytes).read, loaded);
    const AnalysisStore& s = run.app.store;
    EXPECT_EQ(s.LastBar, c.lastBar);
    EXPECT_EQ(s.FirstBar, loaded ? 1 : 77);
    if (loaded) {
      EXPECT_EQ(s.BarClose[c.bars], 100.5f + c.bars);
      EXPECT_EQ(s.BarOpen[c.bars], 100.0f + c.bars);
    }
    EXPECT_EQ(s.BarClose[loaded ? c.bars + 1 : 1], -1.0f);
    EXPECT_EQ(run.app.shell.SecurityName, loaded ? "X                     " : "W.NDX");
    if (*c.message == '\0') {
      EXPECT_TRUE(run.ui.messages.empty());
    } else {
      ASSERT_EQ(run.MessageTitle(), "Worden TC2000 File Warning");
      EXPECT_EQ(run.ui.messages[0].text, run.dir.File("W.NDX") + c.message);
      EXPECT_TRUE(run.ArrowAfterMessage());
    }
  }
}

// The whole file is read; Fast Load only moves FirstBar, and the rescale of a
// last high below 10 starts there.
TEST(WordenReader, FastLoadMovesFirstBarAndRescaleStartsThere) {
  SampleBars bars = Bars(200);
  for (SampleBar& bar : bars) bar = {bar.date, bar.open / 100, bar.high / 100, bar.low / 100, bar.close / 100};
  ReaderRun run;
  run.Load(*FormatNamed("worden"), "SMALL.NDX", WordenFileBytes(bars, "SMALL"), 1);
  const AnalysisStore& s = run.app.store;
  EXPECT_EQ(s.FirstBar, 50);
  EXPECT_EQ(s.LastBar, 200);
  EXPECT_EQ(s.BarHigh[1], static_cast<float>(1.02));
  EXPECT_EQ(s.BarHigh[50], static_cast<float>(static_cast<float>(1.51) * 100.0));

  // Loaded next, a file of fewer than 151 bars starts at the first data bar.
  run.Load(*FormatNamed("worden"), "W.NDX", WordenFileBytes(Bars(101), "W"), 1);
  EXPECT_EQ(run.app.store.FirstBar, 1);
}

TEST(WordenReader, StopsAtTheStoreEnd) {
  ReaderRun run;
  run.Load(*FormatNamed("worden"), "LONG.NDX", WordenFileBytes(Bars(5001), "LONG"));
  const AnalysisStore& s = run.app.store;
  ASSERT_EQ(run.MessageTitle(), "Worden TC2000 File Warning");
  EXPECT_EQ(run.ui.messages[0].text,
            DataFileProblemLine(kWordenFileKind, {DataFileProblem::TooManyBars}, run.dir.File("LONG.NDX")));
  EXPECT_TRUE(run.ArrowAfterMessage());
  EXPECT_EQ(s.LastBar, 5000);
  EXPECT_EQ(s.BarClose[5000], 5100.5f);
}

TEST(WordenReader, MissingFileLeavesTheStore) {
  ReaderRun run;
  run.MarkStore(-1);
  run.app.shell.DataPath = run.dir.Path();
  run.app.shell.SecurityName = "NONE.NDX";
  EXPECT_FALSE(ReadDataFile(run.app, run.ui, *FormatNamed("worden")).read);
  ASSERT_EQ(run.MessageTitle(), "Worden TC2000 File Warning");
  EXPECT_EQ(run.ui.messages[0].text, run.dir.File("NONE.NDX") + ": no such file");
  EXPECT_TRUE(run.ArrowAfterMessage());
  EXPECT_EQ(run.app.store.LastBar, 77);
  EXPECT_EQ(run.app.shell.SecurityName, "NONE.NDX");
}

// The command line shows the name from the file's header.
TEST(WordenCommandLine, AnalyzesByExtensionOrType) {
  TempFolder dir;
  dir.Write("ibm.ndx", WordenFileBytes(Bars(300), "IBM CORP"));
  for (const std::string& arguments :
       {"analyze '" + dir.File("ibm.ndx") + "'", "analyze --type worden '" + dir.File("ibm.ndx") + "'"}) {
    SCOPED_TRACE(arguments);
    const file_reader_test::CommandResult result = RunTide98(arguments);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("IBM CORP"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("400.5"), std::string::npos) << result.output;
  }
}

}  // namespace
}  // namespace tide
