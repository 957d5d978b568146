// The Ensign reader: 28-byte records without a header, bar i from record i.
#include "import/ensign_reader.h"

#include <gtest/gtest.h>

#include "import/data_file_problem.h"
#include "import/file_reader_test_support.h"
#include "writers/ensign_writer.h"

namespace tide {
namespace {

using file_reader_test::ReaderRun;
using file_reader_test::RunTide98;

// Bar k (from 1) dated 990101 + k, open 100 + k, high 101 + k, low 99 + k, close 100.5 + k.
SampleBars Bars(int count) {
  SampleBars bars;
  for (int k = 1; k <= count; ++k) bars.push_back({990101 + k, 100.0 + k, 101.0 + k, 99.0 + k, 100.5 + k});
  return bars;
}

TEST(EnsignReader, LoadsEveryRecordAsItsBar) {
  SampleBars bars = Bars(3);
  bars[1] = {1141231, 0, 12.25, 11.5, 12};  // an open of 0 stays 0; a date after 1999 keeps its century digit
  ReaderRun run;
  run.MarkStore(-1);
  run.Load(ReadEnsignFile, "SP.D", EnsignFileBytes(bars));
  const AnalysisStore& s = run.app.store;
  EXPECT_TRUE(run.ui.messages.empty());
  EXPECT_EQ(s.FirstBar, 1);
  EXPECT_EQ(s.LastBar, 3);
  EXPECT_EQ(s.LastDataBar, 3);
  EXPECT_EQ(s.ViewEndBar, 3);
  EXPECT_EQ(s.BarDate[1], 990102.0f);
  EXPECT_EQ(s.BarDate[2], 1141231.0f);
  EXPECT_EQ(s.BarOpen[2], 0.0f);
  EXPECT_EQ(s.BarHigh[2], 12.25f);
  EXPECT_EQ(s.BarLow[2], 11.5f);
  EXPECT_EQ(s.BarClose[2], 12.0f);
  EXPECT_EQ(s.BarClose[3], 103.5f);
  EXPECT_EQ(s.BarClose[4], -1.0f);  // nothing beyond the last record
}

// LastBar is the file length over 28, rounded half to even; a last record it
// then counts but the file cannot fill is a read failure, not a bar of zeros.
TEST(EnsignReader, CountsRecordsByRoundedLength) {
  struct Case {
    const char* name;
    int wholeRecords, extraBytes, lastBar;
    bool truncated;
  };
  const Case cases[] = {
      {"empty file: no bar", 0, 0, 0, false},
      {"2828 bytes: 101 records", 101, 0, 101, false},
      {"13 extra bytes round down", 3, 13, 3, false},
      {"2.5 records round to 2", 2, 14, 2, false},
      {"3.5 records round to 4, cut short", 3, 14, 4, true},
      {"27 extra bytes round up, cut short", 3, 27, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    run.MarkStore(-1);
    std::string bytes = EnsignFileBytes(Bars(c.wholeRecords));
    bytes.append(static_cast<std::size_t>(c.extraBytes), '\x41');
    run.Load(ReadEnsignFile, "SP.D", bytes);
    const AnalysisStore& s = run.app.store;
    EXPECT_EQ(s.LastBar, c.lastBar);
    EXPECT_EQ(s.FirstBar, 1);
    if (c.wholeRecords > 0) {
      EXPECT_EQ(s.BarClose[c.wholeRecords], 100.5f + c.wholeRecords);
    }
    EXPECT_EQ(s.BarClose[c.wholeRecords + 1], -1.0f);
    EXPECT_EQ(run.MessageTitle(), c.truncated ? "Ensign File Warning" : "");
    if (c.truncated) {
      EXPECT_EQ(run.ui.messages[0].text, DataFileProblemText(kEnsignFileKind, {DataFileProblem::TruncatedRecord},
                                                             run.dir.File("SP.D")));
      EXPECT_TRUE(run.ArrowAfterMessage());
    }
  }
}

// The whole file is read; Fast Load only moves FirstBar, and the rescale of a
// last high below 10 starts there.
TEST(EnsignReader, FastLoadMovesFirstBarAndRescaleStartsThere) {
  SampleBars bars = Bars(200);
  for (SampleBar& bar : bars) bar = {bar.date, bar.open / 100, bar.high / 100, bar.low / 100, bar.close / 100};
  ReaderRun run;
  run.Load(ReadEnsignFile, "SMALL.D", EnsignFileBytes(bars), 1);
  const AnalysisStore& s = run.app.store;
  EXPECT_EQ(s.FirstBar, 50);
  EXPECT_EQ(s.LastBar, 200);
  EXPECT_EQ(s.BarHigh[1], static_cast<float>(1.02));    // read, not rescaled
  EXPECT_EQ(s.BarHigh[49], static_cast<float>(1.50));
  EXPECT_EQ(s.BarHigh[50], static_cast<float>(static_cast<float>(1.51) * 100.0));
  EXPECT_EQ(s.BarHigh[200], static_cast<float>(static_cast<float>(3.01) * 100.0));

  // Loaded next, a file of fewer than 151 bars starts at the first data bar.
  run.Load(ReadEnsignFile, "SP.D", EnsignFileBytes(Bars(101)), 1);
  EXPECT_EQ(run.app.store.FirstBar, 1);
}

// More records than the store holds: the load stops at bar 5000 with the
// warning; the bars up to it stay and nothing is rescaled.
TEST(EnsignReader, StopsAtTheStoreEnd) {
  SampleBars bars = Bars(5003);
  bars.back().high = 5;  // would rescale, had the load completed
  ReaderRun run;
  run.MarkStore(-1);
  run.Load(ReadEnsignFile, "LONG.D", EnsignFileBytes(bars));
  const AnalysisStore& s = run.app.store;
  ASSERT_EQ(run.MessageTitle(), "Ensign File Warning");
  EXPECT_EQ(run.ui.messages[0].text,
            run.dir.File("LONG.D") + " holds more bars than can be loaded (at most 5000).  Loading stopped at bar 5000.");
  EXPECT_TRUE(run.ArrowAfterMessage());
  EXPECT_EQ(s.LastBar, 5003);  // the analysis run brings it inside the store
  EXPECT_EQ(s.BarClose[5000], 5100.5f);
  EXPECT_EQ(s.BarHigh[4999], 5100.0f);
}

TEST(EnsignReader, MissingFileLeavesTheStore) {
  ReaderRun run;
  run.MarkStore(-1);
  run.app.shell.DataPath = run.dir.Path() + "   ";  // trailing blanks are trimmed
  run.app.shell.SecurityName = "NONE.D";
  ReadEnsignFile(run.app, run.ui);
  ASSERT_EQ(run.MessageTitle(), "Ensign File Warning");
  EXPECT_EQ(run.ui.messages[0].text, "Could not find " + run.dir.File("NONE.D") + " in the selected directory.");
  EXPECT_TRUE(run.ArrowAfterMessage());
  EXPECT_EQ(run.app.store.LastBar, 77);
  EXPECT_EQ(run.app.store.BarClose[1], -1.0f);
  EXPECT_EQ(run.app.shell.SecurityName, "NONE.D");
}

TEST(EnsignReader, FindsTheFileWhateverItsCase) {
  ReaderRun run;
  run.dir.Write("sp.d", EnsignFileBytes(Bars(2)));
  run.app.shell.DataPath = run.dir.Path();
  run.app.shell.SecurityName = "SP.D";
  ReadEnsignFile(run.app, run.ui);
  EXPECT_TRUE(run.ui.messages.empty());
  EXPECT_EQ(run.app.store.LastBar, 2);
}

// The command line finds the type by the extension, in any case, or by --type.
TEST(EnsignCommandLine, AnalyzesByExtensionOrType) {
  TempFolder dir;
  dir.Write("SP.D", EnsignFileBytes(Bars(300)));
  dir.Write("es.d", EnsignFileBytes(Bars(300)));
  dir.Write("SP.DAT", EnsignFileBytes(Bars(300)));
  for (const std::string& arguments :
       {"analyze '" + dir.File("SP.D") + "'", "analyze '" + dir.File("es.d") + "'",
        "analyze --type ensign '" + dir.File("SP.DAT") + "'"}) {
    SCOPED_TRACE(arguments);
    const file_reader_test::CommandResult result = RunTide98(arguments);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("400.5"), std::string::npos) << result.output;  // the last close
  }
  // Without --type another extension is not read as Ensign.
  EXPECT_EQ(RunTide98("analyze '" + dir.File("SP.DAT") + "'").output.find("400.5"), std::string::npos);
}

}  // namespace
}  // namespace tide
