// The Technical Tools reader: a header record with the price format code, then
// 16-byte records of a 1900 serial day number and four raw prices.
#include "import/techtools_reader.h"
#include "import/reader_dispatch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "import/data_file_problem.h"
#include "import/file_reader_test_support.h"
#include "writers/techtools_writer.h"

namespace tide {
namespace {

using file_reader_test::ReaderRun;
using file_reader_test::RunTide98;

// Record k (from 0) on day 36161 + k (1 January 1999 on), raw prices around 10000 + 100k.
std::vector<TechToolsRecord> Records(int count) {
  std::vector<TechToolsRecord> records;
  for (int k = 0; k < count; ++k) {
    const auto base = static_cast<std::uint16_t>(10000 + 100 * k);
    records.push_back({static_cast<std::uint16_t>(36161 + k), base, static_cast<std::uint16_t>(base + 100),
                       static_cast<std::uint16_t>(base - 100), static_cast<std::uint16_t>(base + 50)});
  }
  return records;
}

TEST(TechToolsPrice, ConvertsEveryCodeOfTheTable) {
  struct Case {
    int code;
    std::uint16_t raw;
    double price;
  };
  const Case cases[] = {
      {1, 10550, 1055},           {2, 10550, 105.5},           {10, 10550, 10550 / 1e10},
      {0, 10550, 10550},          {0, 0xFFFF, 65535},          {100, 123, 12300},
      {1000, 123, 123000},        {11, 5000, 3500},            {11, 0xFFFF, 9553.5},
      {-22, 2050, 102.5},         {-23, 20500, 102.5},         {-24, 20500, 10.25},
      {-11, 10550, 5275},         {-12, 10550, 2637.5},        {-18, 25600, 100},
      // Fractions: the last digit (codes -1 to -3) or two digits over 2^-code, exactly.
      {-1, 1231, 123.5},          {-2, 1233, 123.75},          {-3, 1234, 123.5},
      {-3, 9931, 993.125},        {-4, 12308, 123.5},          {-5, 12316, 123.5},
      {-6, 12332, 123.5},         {-7, 12364, 123.5},          {-8, 12399, 123 + 99.0 / 256},
      {-9, 0xFFFF, 655 + 35.0 / 512},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << " raw " << c.raw);
    const std::optional<double> price = TechToolsPrice(c.raw, c.code);
    ASSERT_TRUE(price.has_value());
    EXPECT_EQ(static_cast<float>(*price), static_cast<float>(c.price));
  }
  for (int code : {12, 99, 101, -10, -19, -20, -21, -25, -32768, 32767}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(TechToolsPrice(100, code).has_value());
  }
}

TEST(TechToolsDate, ConvertsSerialDays) {
  struct Case {
    std::uint16_t day;
    double date;
  };
  const Case cases[] = {
      {61, 301},          {36161, 990101},  {36525, 991231},  {36526, 1000101},
      {36585, 1000229},   {65535, 1790604},
      // Before 1 March 1900 the count's own January and February, then no day.
      {1, 101},           {31, 131},        {32, 201},        {59, 228},
      {60, 229},          {0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(TechToolsDate(c.day), c.date);
  }
}

// From 1 March 1900 every day number, in order, is the next calendar date.
TEST(TechToolsDate, AgreesWithTheCalendar) {
  for (long day = 61; day <= 65535; ++day) {
    const auto date = static_cast<long>(TechToolsDate(static_cast<std::uint16_t>(day)));
    ASSERT_EQ(TechToolsDayNumber(date), day) << date;
  }
}

TEST(TechToolsReader, LoadsRecordsFrom2OnUnderTheFileCode) {
  std::vector<TechToolsRecord> records = Records(3);
  records[1] = {36526, 0, 0xFFFF, 1234, 1235};  // an open of 0 stays 0
  ReaderRun run;
  run.MarkStore(-1);
  run.Load(*FormatNamed("techtools"), "IBM.TTD", TechToolsRecordBytes(-3, records));
  const AnalysisStore& s = run.app.store;
  EXPECT_TRUE(run.ui.messages.empty());
  EXPECT_EQ(s.FirstBar, 2);
  EXPECT_EQ(s.LastBar, 4);
  EXPECT_EQ(s.LastDataBar, 4);
  EXPECT_EQ(s.ViewEndBar, 4);
  EXPECT_EQ(s.BarDate[2], 990101.0f);
  EXPECT_EQ(s.BarOpen[2], 1000.0f);
  EXPECT_EQ(s.BarClose[2], 1005.0f);
  EXPECT_EQ(s.BarDate[3], 1000101.0f);
  EXPECT_EQ(s.BarOpen[3], 0.0f);
  EXPECT_EQ(s.BarHigh[3], 6553.0f + 5.0f / 8);
  EXPECT_EQ(s.BarLow[3], 123.5f);
  EXPECT_EQ(s.BarClose[3], 123.625f);
  EXPECT_EQ(s.BarClose[1], -1.0f);  // the header record is never a bar
  EXPECT_EQ(s.BarClose[5], -1.0f);
}

// LastBar is the last complete record; a file without a record past its
// header, or with a price code outside the table, is refused before anything
// changes, and a piece of a record at the end is reported.
TEST(TechToolsReader, RefusesWhatItCannotRead) {
  struct Case {
    const char* name;
    std::string bytes;
    int lastBar;  // 77: the store kept its bounds
    std::string text;  // after the path
  };
  const Case cases[] = {
      {"empty file", "", 77, " holds no bars"},
      {"header cut short", std::string(15, '\0'), 77, " holds no bars"},
      {"header only", TechToolsRecordBytes(2, {}), 77, " holds no bars"},
      {"a partial record is not a bar", TechToolsRecordBytes(2, Records(2)) + std::string(15, '\x7F'), 3,
       ": the last record is incomplete; 2 bars were loaded."},
      {"code -10", TechToolsRecordBytes(-10, Records(2)), 77,
       " uses the price format code -10, which is not a Technical Tools price format.  No bars were loaded."},
      {"code 12", TechToolsRecordBytes(12, Records(2)), 77,
       " uses the price format code 12, which is not a Technical Tools price format.  No bars were loaded."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    run.MarkStore(-1);
    EXPECT_EQ(run.Load(*FormatNamed("techtools"), "IBM.TTD", c.bytes).read, c.lastBar != 77);
    const AnalysisStore& s = run.app.store;
    EXPECT_EQ(s.LastBar, c.lastBar);
    EXPECT_EQ(s.FirstBar, c.lastBar == 77 ? 77 : 2);
    EXPECT_EQ(s.BarClose[2], c.lastBar != 77 ? 100.5f : -1.0f);
    EXPECT_EQ(s.BarClose[c.lastBar + 1], -1.0f);
    ASSERT_EQ(run.MessageTitle(), "Technical Tools File Warning");
    EXPECT_EQ(run.ui.messages[0].text, run.dir.File("IBM.TTD") + c.text);
    EXPECT_TRUE(run.ArrowAfterMessage());
  }
}

TEST(TechToolsReader, FastLoadReadsTheLastBarsAndRescalesThem) {
  std::vector<TechToolsRecord> records(300, TechToolsRecord{36161, 500, 550, 450, 520});
  ReaderRun run;
  run.MarkStore(-1);
  run.Load(*FormatNamed("techtools"), "SMALL.TTD", TechToolsRecordBytes(2, records), 1);
  const AnalysisStore& s = run.app.store;
  EXPECT_EQ(s.LastBar, 301);
  EXPECT_EQ(s.FirstBar, 151);
  EXPECT_EQ(s.BarHigh[150], -1.0f);
  EXPECT_EQ(s.BarHigh[151], static_cast<float>(static_cast<float>(5.5) * 100.0));

  // Loaded next, a file of fewer than 151 bars starts at the first data bar.
  run.Load(*FormatNamed("techtools"), "IBM.TTD", TechToolsRecordBytes(2, Records(100)), 1);
  EXPECT_EQ(run.app.store.FirstBar, 2);
}

TEST(TechToolsReader, StopsAtTheStoreEnd) {
  ReaderRun run;
  run.Load(*FormatNamed("techtools"), "LONG.TTD",
           TechToolsRecordBytes(2, std::vector<TechToolsRecord>(5000, {36161, 500, 550, 450, 520})));
  const AnalysisStore& s = run.app.store;
  ASSERT_EQ(run.MessageTitle(), "Technical Tools File Warning");
  EXPECT_EQ(run.ui.messages[0].text,
            DataFileProblemLine(kTechToolsFileKind, {DataFileProblem::TooManyBars}, run.dir.File("LONG.TTD")));
  EXPECT_TRUE(run.ArrowAfterMessage());
  EXPECT_EQ(s.LastBar, 5000);
  EXPECT_EQ(s.BarHigh[5000], 550.0f);  // read to bar 5000, and rescaled from its last high
}

TEST(TechToolsReader, MissingFileLeavesTheStore) {
  ReaderRun run;
  run.MarkStore(-1);
  run.app.shell.DataPath = run.dir.Path();
  run.app.shell.SecurityName = "NONE.TTD";
  EXPECT_FALSE(ReadDataFile(run.app, run.ui, *FormatNamed("techtools")).read);
  ASSERT_EQ(run.MessageTitle(), "Technical Tools File Warning");
  EXPECT_EQ(run.ui.messages[0].text, run.dir.File("NONE.TTD") + ": no such file");
  EXPECT_TRUE(run.ArrowAfterMessage());
  EXPECT_EQ(run.app.store.LastBar, 77);
}

// The sample writer picks a code that holds every price and the reader gets
// the prices back.
TEST(TechToolsReader, ReadsWhatTheSampleWriterWrites) {
  struct Case {
    double scale;
    int code;
  };
  for (const Case& c : {Case{0.01, 4}, Case{1, 4}, Case{100, 2}, Case{10000, 0}, Case{100000, 100}}) {
    SCOPED_TRACE(c.scale);
    SampleBars bars;
    for (int k = 0; k < 20; ++k) bars.push_back({1000101 + k, 2 * c.scale, 3 * c.scale, 1 * c.scale, 2.5 * c.scale});
    EXPECT_EQ(TechToolsSampleCode(bars), c.code);
    ReaderRun run;
    run.Load(*FormatNamed("techtools"), "S.TTD", TechToolsFileBytes(bars));
    const float rescale = bars.back().high < 10 ? 100 : 1;
    EXPECT_EQ(run.app.store.BarDate[21], 1000120.0f);
    EXPECT_FLOAT_EQ(run.app.store.BarClose[21], static_cast<float>(2.5 * c.scale) * rescale);
  }
}

TEST(TechToolsCommandLine, AnalyzesByExtensionOrType) {
  TempFolder dir;
  dir.Write("IBM.Ttd", TechToolsRecordBytes(2, Records(300)));
  for (const std::string& arguments :
       {"analyze '" + dir.File("IBM.Ttd") + "'", "analyze --type techtools '" + dir.File("IBM.Ttd") + "'"}) {
    SCOPED_TRACE(arguments);
    const file_reader_test::CommandResult result = RunTide98(arguments);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("399.50"), std::string::npos) << result.output;  // the last close
  }
}

}  // namespace
}  // namespace tide
