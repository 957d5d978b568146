// The Ensign reader: 28-byte records without a header, bar i from record i.
#include "import/ensign_reader.h"

#include <gtest/gtest.h>

#include <limits>

#include "import/data_file_problem.h"
#include "import/reader_dispatch.h"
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
  run.Load(*FormatNamed("ensign"), "SP.D", EnsignFileBytes(bars));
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

// The bars end at the last whole record; a piece of one more is never read as
// zeros, and the message says how many bars were loaded.
TEST(EnsignReader, EndsAtTheLastWholeRecord) {
  struct Case {
    const char* name;
    int wholeRecords, extraBytes;
    const char* message;  // after the path; "" for none
  };
  const Case cases[] = {
      {"2828 bytes: 101 records", 101, 0, ""},
      {"13 extra bytes", 3, 13, ": the last record is incomplete; 3 bars were loaded."},
      {"27 extra bytes", 3, 27, ": the last record is incomplete; 3 bars were loaded."},
      {"empty file", 0, 0, " holds no bars"},
      {"a piece of the first record", 0, 20, " holds no bars"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    run.MarkStore(-1);
    std::string bytes = EnsignFileBytes(Bars(c.wholeRecords));
    bytes.append(static_cast<std::size_t>(c.extraBytes), '\x41');
    const ReadOutcome outcome = run.Load(*FormatNamed("ensign"), "SP.D", bytes);
    const AnalysisStore& s = run.app.store;
    EXPECT_EQ(outcome.read, c.wholeRecords > 0);
    EXPECT_EQ(run.MessageTitle(), *c.message ? "Ensign File Warning" : "");
    if (*c.message) {
      EXPECT_EQ(run.ui.messages[0].text, run.dir.File("SP.D") + c.message);
      EXPECT_TRUE(run.ArrowAfterMessage());
    }
    if (c.wholeRecords == 0) continue;
    EXPECT_EQ(s.LastBar, c.wholeRecords);
    EXPECT_EQ(s.LastDataBar, c.wholeRecords);
    EXPECT_EQ(s.ViewEndBar, c.wholeRecords);
    EXPECT_EQ(s.FirstBar, 1);
    EXPECT_EQ(s.BarClose[c.wholeRecords], 100.5f + c.wholeRecords);
    EXPECT_EQ(s.BarClose[c.wholeRecords + 1], -1.0f);
  }
}

// A price that is no finite number ends the bars before its record; the bars
// before it get the whole treatment (here the rescale of a last high below 10).
TEST(EnsignReader, EndsBeforeAPriceThatIsNotFinite) {
  SampleBars bars = Bars(40);
  for (SampleBar& bar : bars) bar = {bar.date, bar.open / 100, bar.high / 100, bar.low / 100, bar.close / 100};
  bars[35].close = std::numeric_limits<double>::infinity();
  bars[36].open = std::numeric_limits<double>::quiet_NaN();
  ReaderRun run;
  run.MarkStore(-1);
  const ReadOutcome outcome = run.Load(*FormatNamed("ensign"), "CYCLE20.D", EnsignFileBytes(bars));
  EXPECT_TRUE(outcome.read);
  ASSERT_EQ(run.MessageTitle(), "Ensign File Warning");
  EXPECT_EQ(run.ui.messages[0].text,
            run.dir.File("CYCLE20.D") + ": record 36 holds a price that is not a finite number; 35 bars were loaded.");
  const AnalysisStore& s = run.app.store;
  EXPECT_EQ(s.LastBar, 35);
  EXPECT_EQ(s.ViewEndBar, 35);
  EXPECT_EQ(s.BarHigh[35], static_cast<float>(static_cast<float>(1.36) * 100.0));
  EXPECT_EQ(s.BarClose[36], -1.0f);  // the record that is not finite never reaches the store
}

// The whole file is read; Fast Load only moves FirstBar, and the rescale of a
// last high below 10 starts there.
TEST(EnsignReader, FastLoadMovesFirstBarAndRescaleStartsThere) {
  SampleBars bars = Bars(200);
  for (SampleBar& bar : bars) bar = {bar.date, bar.open / 100, bar.high / 100, bar.low / 100, bar.close / 100};
  ReaderRun run;
  run.Load(*FormatNamed("ensign"), "SMALL.D", EnsignFileBytes(bars), 1);
  const AnalysisStore& s = run.app.store;
  EXPECT_EQ(s.FirstBar, 50);
  EXPECT_EQ(s.LastBar, 200);
  EXPECT_EQ(s.BarHigh[1], static_cast<float>(1.02));    // read, not rescaled
  EXPECT_EQ(s.BarHigh[49], static_cast<float>(1.50));
  EXPECT_EQ(s.BarHigh[50], static_cast<float>(static_cast<float>(1.51) * 100.0));
  EXPECT_EQ(s.BarHigh[200], static_cast<float>(static_cast<float>(3.01) * 100.0));

  // Loaded next, a file of fewer than 151 bars starts at the first data bar.
  run.Load(*FormatNamed("ensign"), "SP.D", EnsignFileBytes(Bars(101)), 1);
  EXPECT_EQ(run.app.store.FirstBar, 1);
}

// More records than the store holds: the bars end at bar 5000 with the
// warning, and get the whole treatment up to there.
TEST(EnsignReader, StopsAtTheStoreEnd) {
  SampleBars bars = Bars(5003);
  bars[4999].high = 5;  // bar 5000, the last loaded: the rescale follows it
  ReaderRun run;
  run.MarkStore(-1);
  EXPECT_TRUE(run.Load(*FormatNamed("ensign"), "LONG.D", EnsignFileBytes(bars)).read);
  const AnalysisStore& s = run.app.store;
  ASSERT_EQ(run.MessageTitle(), "Ensign File Warning");
  EXPECT_EQ(run.ui.messages[0].text,
            run.dir.File("LONG.D") + " holds more bars than can be loaded (at most 5000).  Loading stopped at bar 5000.");
  EXPECT_TRUE(run.ArrowAfterMessage());
  EXPECT_EQ(s.LastBar, 5000);
  EXPECT_EQ(s.BarClose[5000], static_cast<float>(static_cast<float>(5100.5) * 100.0));
}

// A price the rescale of small prices would carry past what a Single holds:
// the security is not shown at all.
TEST(EnsignReader, APriceTheRescaleWouldMakeInfiniteIsRefused) {
  SampleBars bars = Bars(3);
  bars[0].high = 1e38;
  bars[2].high = 5;  // the last high decides the rescale
  ReaderRun run;
  run.dir.Write("HUGE.D", EnsignFileBytes(bars));
  run.app.shell.DataType = DataTypeField("Ensign");
  run.app.shell.DataPath = run.dir.Path();
  run.app.shell.SecurityName = "HUGE.D";
  const ReadOutcome outcome = CallMatchingReaders(run.app, run.ui, run.status, ReaderTests::FileList, false);
  EXPECT_FALSE(outcome.read);
  ASSERT_EQ(run.ui.messages.size(), 1u);
  EXPECT_EQ(run.ui.messages[0].text, "HUGE.D: a price is too large to keep once multiplied by 100");
}

TEST(EnsignReader, MissingFileLeavesTheStore) {
  ReaderRun run;
  run.MarkStore(-1);
  run.app.shell.DataPath = run.dir.Path() + "   ";  // trailing blanks are trimmed
  run.app.shell.SecurityName = "NONE.D";
  EXPECT_FALSE(ReadDataFile(run.app, run.ui, *FormatNamed("ensign")).read);
  ASSERT_EQ(run.MessageTitle(), "Ensign File Warning");
  EXPECT_EQ(run.ui.messages[0].text, run.dir.File("NONE.D") + ": no such file");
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
  ReadDataFile(run.app, run.ui, *FormatNamed("ensign"));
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
