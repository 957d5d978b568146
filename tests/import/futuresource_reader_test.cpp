// The FutureSource reader: a 150-byte header, then 10-byte records of a day
// number (1 = 1 January 1961) and four prices in hundredths.
#include "import/futuresource_reader.h"
#include "import/reader_dispatch.h"

#include <gtest/gtest.h>

#include "import/data_file_problem.h"
#include "import/file_reader_test_support.h"
#include "writers/futuresource_writer.h"

namespace tide {
namespace {

using file_reader_test::ReaderRun;
using file_reader_test::RunTide98;

// Record k (from 0) on day 13880 + k (1 January 1999 on), prices around 100 + k.
std::vector<FutureSourceRecord> Records(int count) {
  std::vector<FutureSourceRecord> records;
  for (int k = 0; k < count; ++k) {
    const auto base = static_cast<std::uint16_t>(10000 + 100 * k);
    records.push_back({static_cast<std::uint16_t>(13880 + k), base, static_cast<std::uint16_t>(base + 100),
                       static_cast<std::uint16_t>(base - 100), static_cast<std::uint16_t>(base + 50)});
  }
  return records;
}

TEST(FutureSourceDate, ConvertsDayNumbers) {
  struct Case {
    std::uint16_t day;
    double date;
  };
  const Case cases[] = {
      {1, 610101},    {0, 601231},  {59, 610228},     {60, 610301},      {1155, 640229},
      {1461, 641231}, {1462, 650101}, {13880, 990101}, {14245, 1000101}, {14304, 1000229},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(FutureSourceDate(c.day), c.date);
  }
}

int DaysInMonth(int year, int month) {
  static constexpr int kLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return kLength[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Every day from 1961 to 2099, in order, has the next day number and comes
// back as its own date: month lengths and leap years all hold.
TEST(FutureSourceDate, AgreesWithTheCalendar) {
  int expectedDay = 1;
  for (int year = 1961; year <= 2099; ++year)
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= DaysInMonth(year, month); ++day, ++expectedDay) {
        const long date = (year - 1900) * 10000L + month * 100 + day;
        ASSERT_EQ(FutureSourceDayNumber(date), expectedDay) << date;
        ASSERT_EQ(FutureSourceDate(FutureSourceDayNumber(date)), date);
      }
  EXPECT_EQ(expectedDay - 1, 50769);
}

TEST(FutureSourceReader, LoadsRecordsFrom16On) {
  std::vector<FutureSourceRecord> records = Records(3);
  records[1] = {1155, 0, 10500, 9500, 0xFFFF};  // an open of 0 is the middle of the range; 0xFFFF is 65535
  ReaderRun run;
  run.MarkStore(-1);
  run.Load(*FormatNamed("futuresource"), "CL.DCH", FutureSourceRecordBytes(records));
  const AnalysisStore& s = run.app.store;
  EXPECT_TRUE(run.ui.messages.empty());
  EXPECT_EQ(s.FirstBar, 16);
  EXPECT_EQ(s.LastBar, 18);
  EXPECT_EQ(s.LastDataBar, 18);
  EXPECT_EQ(s.ViewEndBar, 18);
  EXPECT_EQ(s.BarDate[16], 990101.0f);
  EXPECT_EQ(s.BarOpen[16], 100.0f);
  EXPECT_EQ(s.BarHigh[16], 101.0f);
  EXPECT_EQ(s.BarLow[16], 99.0f);
  EXPECT_EQ(s.BarClose[16], 100.5f);
  EXPECT_EQ(s.BarDate[17], 640229.0f);
  EXPECT_EQ(s.BarOpen[17], 100.0f);
  EXPECT_EQ(s.BarClose[17], static_cast<float>(65535 * 0.01));
  EXPECT_EQ(s.BarClose[18], 102.5f);
  EXPECT_EQ(s.BarClose[15], -1.0f);  // header records are never bars
  EXPECT_EQ(s.BarClose[19], -1.0f);
}

// LastBar is the last complete record; a file without one past its header
// holds no bars, and a piece of a record at the end is reported.
TEST(FutureSourceReader, CountsCompleteRecords) {
  struct Case {
    const char* name;
    std::string bytes;
    int lastBar;  // 77: the store kept its bounds
    const char* message;  // after the path; "" for none
  };
  const Case cases[] = {
      {"empty file", "", 77, " holds no bars"},
      {"header cut short", std::string(149, '\0'), 77, " holds no bars"},
      {"header only", FutureSourceRecordBytes({}), 77, " holds no bars"},
      {"a partial record is not a bar", FutureSourceRecordBytes(Records(3)) + std::string(9, '\x7F'), 18,
       ": the last record is incomplete; 3 bars were loaded."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    run.MarkStore(-1);
    EXPECT_EQ(run.Load(*FormatNamed("futuresource"), "CL.DCH", c.bytes).read, c.lastBar != 77);
    const AnalysisStore& s = run.app.store;
    EXPECT_EQ(s.LastBar, c.lastBar);
    EXPECT_EQ(s.FirstBar, c.lastBar == 77 ? 77 : 16);
    EXPECT_EQ(s.BarClose[c.lastBar + 1], -1.0f);
    ASSERT_EQ(run.MessageTitle(), "FutureSource File Warning");
    EXPECT_EQ(run.ui.messages[0].text, run.dir.File("CL.DCH") + c.message);
    EXPECT_TRUE(run.ArrowAfterMessage());
  }
}

// Fast Load reads only bars LastBar - 150 on; the rescale of a last high
// below 10 starts there too.
TEST(FutureSourceReader, FastLoadReadsTheLastBarsAndRescalesThem) {
  std::vector<FutureSourceRecord> records(300, FutureSourceRecord{13880, 500, 550, 450, 520});
  ReaderRun run;
  run.MarkStore(-1);
  run.Load(*FormatNamed("futuresource"), "SMALL.DCH", FutureSourceRecordBytes(records), 1);
  const AnalysisStore& s = run.app.store;
  EXPECT_EQ(s.LastBar, 315);
  EXPECT_EQ(s.FirstBar, 165);
  EXPECT_EQ(s.BarHigh[164], -1.0f);
  EXPECT_EQ(s.BarHigh[165], static_cast<float>(static_cast<float>(5.5) * 100.0));
  EXPECT_EQ(s.BarOpen[315], 500.0f);

  // Loaded next, a file of fewer than 151 bars starts at the first data bar.
  run.Load(*FormatNamed("futuresource"), "CL.DCH", FutureSourceRecordBytes(Records(100)), 1);
  EXPECT_EQ(run.app.store.FirstBar, 16);
}

TEST(FutureSourceReader, StopsAtTheStoreEnd) {
  ReaderRun run;
  run.MarkStore(-1);
  run.Load(*FormatNamed("futuresource"), "LONG.DCH", FutureSourceRecordBytes(std::vector<FutureSourceRecord>(4986, {13880, 500, 550, 450, 520})));
  const AnalysisStore& s = run.app.store;
  ASSERT_EQ(run.MessageTitle(), "FutureSource File Warning");
  EXPECT_EQ(run.ui.messages[0].text,
            DataFileProblemLine(kFutureSourceFileKind, {DataFileProblem::TooManyBars}, run.dir.File("LONG.DCH")));
  EXPECT_TRUE(run.ArrowAfterMessage());
  EXPECT_EQ(s.LastBar, 5000);
  EXPECT_EQ(s.BarHigh[5000], 550.0f);  // read to bar 5000, and rescaled from its last high
}

TEST(FutureSourceReader, MissingFileLeavesTheStore) {
  ReaderRun run;
  run.MarkStore(-1);
  run.app.shell.DataPath = run.dir.Path() + "/";
  run.app.shell.SecurityName = "NONE.DCH";
  EXPECT_FALSE(ReadDataFile(run.app, run.ui, *FormatNamed("futuresource")).read);
  ASSERT_EQ(run.MessageTitle(), "FutureSource File Warning");
  EXPECT_EQ(run.ui.messages[0].text, run.dir.File("NONE.DCH") + ": no such file");
  EXPECT_TRUE(run.ArrowAfterMessage());
  EXPECT_EQ(run.app.store.LastBar, 77);
}

TEST(FutureSourceCommandLine, AnalyzesByExtensionOrType) {
  TempFolder dir;
  dir.Write("cl.dch", FutureSourceRecordBytes(Records(300)));
  for (const std::string& arguments :
       {"analyze '" + dir.File("cl.dch") + "'", "analyze --type futuresource '" + dir.File("cl.dch") + "'"}) {
    SCOPED_TRACE(arguments);
    const file_reader_test::CommandResult result = RunTide98(arguments);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("399.50"), std::string::npos) << result.output;  // the last close
  }
}

}  // namespace
}  // namespace tide
