// The Dated CSV reader: header rules, separators, dates, row order, skipped and
// failing rows, the bar bounds it shares with the ASCII reader, and the type's
// place in the shell's tables.
#include "import/dated_csv_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/analysis_run.h"
#include "app/data_source.h"
#include "app/quick_paths.h"
#include "app/setup_wizard.h"
#include "import/ascii_reader.h"
#include "import/calendar_date.h"
#include "import/file_reader_test_support.h"
#include "import/reader_dispatch.h"
#include "portfolio/portfolio_entry.h"
#include "portfolio/type_field.h"
#include "writers/ascii_writer.h"
#include "writers/dated_csv_writer.h"
#include "writers/sample_series.h"

namespace tide {
namespace {

using file_reader_test::ReaderRun;
using file_reader_test::RunTide98;

constexpr const char* kName = "SECURITY.csv";
const std::string kHeader = "Date,Open,High,Low,Close\n";

// Loads the bytes as SECURITY.csv into a store whose slots all hold 7.
std::unique_ptr<ReaderRun> Load(const std::string& bytes, int fastLoad = 0) {
  auto run = std::make_unique<ReaderRun>();
  run->MarkStore(7);
  run->Load(ReadDatedCsvFile, kName, bytes, fastLoad);
  return run;
}

std::string PathOf(const ReaderRun& run) { return run.dir.Path() + "/" + kName; }

// n rows of consecutive days from 2000-01-01 with close = row number (from 1).
std::string Rows(int count) {
  std::string text;
  const std::vector<long> dates = WeekdayDates(2000, 1, 3, count);
  for (int row = 1; row <= count; ++row) {
    const long d = dates[static_cast<std::size_t>(row - 1)];
    text += std::to_string(1900 + d / 10000) + "-" + std::to_string(d / 100 % 100) + "-" + std::to_string(d % 100) +
            ",100,200,50," + std::to_string(row) + "\n";
  }
  return text;
}

TEST(DatedCsvReader, HeaderSeparatorsAndFields) {
  const struct {
    const char* name;
    std::string bytes;
    float date, open, high, low, close;
  } cases[] = {
      {"a Yahoo export: Adj Close is not the close", "Date,Open,High,Low,Close,Adj Close,Volume\n2014-12-31,100,110,90,105,1,2\n",
       1141231, 100, 110, 90, 105},
      {"columns in any order and case, blanks and quotes around names",
       " \"VOLUME\",close , \"  Low \",HIGH,Open,\"date\"\n7,105,90,110,100,2014-12-31\n", 1141231, 100, 110, 90, 105},
      {"semicolons with decimal commas", "Date;Open;High;Low;Close\n31.12.2014;100,5;110,25;90;105,75\n", 1141231, 100.5f,
       110.25f, 90, 105.75f},
      {"semicolons with decimal points", "Date;Open;High;Low;Close\n31.12.2014;100.5;110.25;90;105.75\n", 1141231, 100.5f,
       110.25f, 90, 105.75f},
      {"tabs", "Date\tOpen\tHigh\tLow\tClose\n2014/12/31\t100\t110\t90\t105\n", 1141231, 100, 110, 90, 105},
      {"quoted fields may hold the separator and blanks",
       "\"Date\",\"Open\",\"High\",\"Low\",\"Close\",\"Note\"\n\"2014-12-31\",\"100\",\" 110 \",\"90\",\"105\",\"up, then down\"\n",
       1141231, 100, 110, 90, 105},
      {"quoted decimal commas", "Date;Open;High;Low;Close\n\"31.12.2014\";\"100,5\";\"110\";\"90\";\"105\"\n", 1141231,
       100.5f, 110, 90, 105},
      {"Last where there is no Close", "Time,Open,High,Low,Last,Change,Volume\n12/31/2014,100,110,90,105,-3.10E-05,9\n",
       1141231, 100, 110, 90, 105},
      {"Close before Last", "Date,Last,Open,High,Low,Close\n2014-12-31,1,100,110,90,105\n", 1141231, 100, 110, 90, 105},
      {"Date before Time", "Date,Time,Open,High,Low,Close\n2014.12.31,16:00,100,110,90,105\n", 1141231, 100, 110, 90, 105},
      {"Timestamp with a time of day", "Timestamp,Open,High,Low,Close\n2014-12-31T16:00:00Z,100,110,90,105\n", 1141231, 100,
       110, 90, 105},
      {"Day as YYYYMMDD", "Day,Open,High,Low,Close\n20141231,100,110,90,105\n", 1141231, 100, 110, 90, 105},
      {"no Open column takes the mid-range", "Date,High,Low,Close\n2014-12-31,110,90,105\n", 1141231, 100, 110, 90, 105},
      {"an empty open takes the mid-range", kHeader + "2014-12-31,,110.5,90,105\n", 1141231, 100.25f, 110.5f, 90, 105},
      {"open 0 takes the mid-range", kHeader + "2014-12-31,0,110,90,105\n", 1141231, 100, 110, 90, 105},
      {"a byte-order mark before the header", "\xEF\xBB\xBF" + kHeader + "2014-12-31,100,110,90,105\n", 1141231, 100, 110,
       90, 105},
      {"CR line ends", "Date,Open,High,Low,Close\r2014-12-31,100,110,90,105\r", 1141231, 100, 110, 90, 105},
      {"CR LF, no end on the last line", "Date,Open,High,Low,Close\r\n2014-12-31,100,110,90,105", 1141231, 100, 110, 90,
       105},
      {"signs and exponents", kHeader + "2014-12-31,+100,1.1E2,9d1,-5\n", 1141231, 100, 110, 90, -5},
      {"years before 2000 keep six digits", kHeader + "12/31/1999 4:00:00 PM,100,110,90,105\n", 991231, 100, 110, 90, 105},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = Load(c.bytes);
    ASSERT_TRUE(run->ui.messages.empty()) << run->ui.messages[0].text;
    const AnalysisStore& s = run->app.store;
    EXPECT_EQ(s.FirstBar, 5);
    EXPECT_EQ(s.LastBar, 5);
    EXPECT_EQ(s.BarDate[5], c.date);
    EXPECT_EQ(s.BarOpen[5], c.open);
    EXPECT_EQ(s.BarHigh[5], c.high);
    EXPECT_EQ(s.BarLow[5], c.low);
    EXPECT_EQ(s.BarClose[5], c.close);
    EXPECT_EQ(run->app.shell.StatusNote, "");
  }
}

TEST(CalendarDateNumber, DateForms) {
  const struct {
    const char* text;
    long date;  // 0: refused
  } cases[] = {
      {"2014-12-31", 1141231},
      {"2014/12/31", 1141231},
      {"2014.12.31", 1141231},
      {"20141231", 1141231},
      {"12/31/2014", 1141231},  // slashes with the year last: month first
      {"1/5/2014", 1140105},
      {"31.12.2014", 1141231},  // dots with the year last: day first
      {"5.1.2014", 1140105},
      {"2014-1-5", 1140105},
      {"1999-12-31", 991231},
      {"2000-01-01", 1000101},
      {"2016-02-29", 1160229},
      {"2000-02-29", 1000229},
      {"2014-12-31 16:00", 1141231},
      {"2014-12-31 16:00:00.250", 1141231},
      {"2014-12-31T16:00:00Z", 1141231},
      {"2014-12-31T16:00:00-05:00", 1141231},
      {"12/31/2014 4:00:00 PM", 1141231},
      {"31.12.2014 00:00 +0100", 1141231},
      {"2014-02-29", 0},  // not a leap year
      {"1900-02-29", 0},
      {"2014-04-31", 0},
      {"2014-13-01", 0},
      {"2014-00-10", 0},
      {"31/12/2014", 0},  // month 31
      {"12-31-2014", 0},
      {"141231", 0},
      {"201412310", 0},
      {"2014-12", 0},
      {"2014-12/31", 0},
      {"2014-123-1", 0},
      {"1899-12-31", 0},
      {"3000-01-01", 0},
      {"2014-12-31x", 0},
      {"2014-12-31 later", 0},
      {"2014-12-31T", 0},
      {"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<long> date = CalendarDateNumber(c.text);
    EXPECT_EQ(date.value_or(0), c.date);
  }
}

TEST(DatedCsvReader, RowsBecomeBarsOldestFirstOnePerDate) {
  const struct {
    const char* name;
    std::string rows;
    std::vector<float> closes;  // bars 5, 6, ... before the rescale
    std::string note;           // after the file's path
  } cases[] = {
      {"oldest first", "2014-01-02,1,3,1,2\n2014-01-03,1,3,1,3\n2014-01-06,1,9,1,6\n", {2, 3, 6}, ""},
      {"newest first", "2014-01-06,1,9,1,6\n2014-01-03,1,3,1,3\n2014-01-02,1,3,1,2\n", {2, 3, 6}, ""},
      {"in no order", "2014-01-03,1,3,1,3\n2014-01-06,1,9,1,6\n2014-01-02,1,3,1,2\n", {2, 3, 6}, ""},
      {"a repeated date, oldest first: the later row wins",
       "2014-01-02,1,3,1,2\n2014-01-03,1,3,1,30\n2014-01-03,1,3,1,3\n2014-01-06,1,9,1,6\n", {2, 3, 6}, ""},
      {"a repeated date, newest first: the later row wins",
       "2014-01-06,1,9,1,6\n2014-01-03,1,3,1,30\n2014-01-03,1,3,1,3\n2014-01-02,1,3,1,2\n", {2, 3, 6}, ""},
      {"rows without prices are skipped and counted",
       "2014-01-02,1,3,1,2\n2014-01-03,null,null,null,null\n2014-01-06,NaN,NAN,nan,NaN\n2014-01-07,-,-,-,-\n"
       "2014-01-08,,,,\n2014-01-09,1,,1,1\n2014-01-10,1,9,1,6\n",
       {2, 6}, ": 5 rows without prices were skipped."},
      {"one skipped row", "2014-01-02,1,3,1,2\n2014-01-03,1,3,1,null\n2014-01-06,1,9,1,6\n", {2, 6},
       ": 1 row without prices was skipped."},
      {"empty lines and lines of separators are no rows", "\n2014-01-02,1,3,1,2\n \n,,,,\n2014-01-06,1,9,1,6\n\n\n",
       {2, 6}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = Load(kHeader + c.rows);
    ASSERT_TRUE(run->ui.messages.empty()) << run->ui.messages[0].text;
    const AnalysisStore& s = run->app.store;
    ASSERT_EQ(s.LastBar, 4 + static_cast<int>(c.closes.size()));
    for (std::size_t k = 0; k < c.closes.size(); ++k) EXPECT_EQ(s.BarClose[5 + k], 100 * c.closes[k]) << k;
    EXPECT_LT(s.BarDate[5], s.BarDate[6]);
    EXPECT_EQ(s.BarHigh[s.LastBar], 900);  // the newest bar's high of 9 decided the rescale
    EXPECT_EQ(run->app.shell.StatusNote, c.note.empty() ? "" : PathOf(*run) + c.note);
  }
}

TEST(DatedCsvReader, BoundsAndTheMostRecentBars) {
  const struct {
    const char* name;
    std::string bytes;
    int fastLoad, firstBar, lastBar;
    int firstClose;  // the row number bar 5 (or FirstBar) holds
    bool noted;
  } cases[] = {
      {"a header alone loads no bar", kHeader, 0, 5, 4, 0, false},
      {"fast load of 996 rows", kHeader + Rows(996), 1, 850, 1000, 846, false},
      {"fast load of 96 rows", kHeader + Rows(96), 1, 5, 100, 1, false},
      {"4996 rows fill the store", kHeader + Rows(4996), 0, 5, 5000, 1, false},
      {"5003 rows: the most recent 4996", kHeader + Rows(5003), 0, 5, 5000, 8, true},
      {"5003 rows with fast load", kHeader + Rows(5003), 1, 4850, 5000, 4853, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = Load(c.bytes, c.fastLoad);
    ASSERT_TRUE(run->ui.messages.empty());
    const AnalysisStore& s = run->app.store;
    EXPECT_EQ(s.FirstBar, c.firstBar);
    EXPECT_EQ(s.LastBar, c.lastBar);
    EXPECT_EQ(s.LastDataBar, c.lastBar);
    EXPECT_EQ(s.ViewEndBar, c.lastBar);
    if (c.lastBar >= c.firstBar) {
      EXPECT_EQ(s.BarClose[c.firstBar], c.firstClose);
      EXPECT_EQ(s.BarClose[c.lastBar], c.firstClose + c.lastBar - c.firstBar);
      EXPECT_EQ(s.BarClose[c.firstBar - 1], 7);  // a bar below FirstBar is not loaded
    }
    EXPECT_EQ(run->app.shell.StatusNote,
              c.noted ? PathOf(*run) + " holds 5003 bars; the most recent 4996 were loaded." : "");
  }
}

// The same bars written in both layouts leave the same store, slot for slot:
// small prices (rescaled), opens of 0, Fast Load over bars an earlier load left.
TEST(DatedCsvReader, SameBarsFillTheStoreAsAnAsciiFileDoes) {
  SampleBars bars = RandomWalkBars(400, 11, 5, 0.05);
  for (std::size_t k = 0; k < bars.size(); k += 7) bars[k].open = 0;
  const std::string ascii = AsciiFileText(bars, "small prices");
  for (int fastLoad : {0, 1}) {
    for (const char separator : {',', ';', '\t'}) {
      for (bool newestFirst : {false, true}) {
        SCOPED_TRACE(std::string("fast load ") + std::to_string(fastLoad) + ", separator " + separator +
                     (newestFirst ? ", newest first" : ""));
        ReaderRun fromAscii, fromCsv;
        fromAscii.MarkStore(3.5f);
        fromCsv.MarkStore(3.5f);
        fromAscii.Load(ReadAsciiFile, "SECURITY.TXT", ascii, fastLoad);
        fromCsv.Load(ReadDatedCsvFile, kName, DatedCsvFileText(bars, separator, newestFirst), fastLoad);
        ASSERT_TRUE(fromAscii.ui.messages.empty());
        ASSERT_TRUE(fromCsv.ui.messages.empty());
        const AnalysisStore& a = fromAscii.app.store;
        const AnalysisStore& c = fromCsv.app.store;
        ASSERT_GE(a.BarHigh[a.LastBar], 100);  // rescaled
        EXPECT_EQ(c.FirstBar, a.FirstBar);
        EXPECT_EQ(c.LastBar, a.LastBar);
        EXPECT_EQ(c.LastDataBar, a.LastDataBar);
        EXPECT_EQ(c.ViewEndBar, a.ViewEndBar);
        for (int i = 0; i <= kMaxBar; ++i) {
          ASSERT_EQ(c.BarDate[i], a.BarDate[i]) << i;
          ASSERT_EQ(c.BarOpen[i], a.BarOpen[i]) << i;
          ASSERT_EQ(c.BarHigh[i], a.BarHigh[i]) << i;
          ASSERT_EQ(c.BarLow[i], a.BarLow[i]) << i;
          ASSERT_EQ(c.BarClose[i], a.BarClose[i]) << i;
        }
      }
    }
  }
}

TEST(DatedCsvReader, FailingRowWarnsNamingTheLineAndKeepsTheRowsBefore) {
  const struct {
    const char* name;
    std::string bytes;
    std::string reason;  // after "Line N of PATH cannot be read: "
    int line;
    std::vector<float> closesKept;  // before the rescale
  } cases[] = {
      {"a date that does not parse", kHeader + "2014-01-02,1,3,1,2\n2014-13-01,1,3,1,3\n2014-01-06,1,3,1,6\n",
       "\"2014-13-01\" is not a date such as 2014-12-31, 12/31/2014 or 31.12.2014", 3, {2}},
      {"a number that does not parse", kHeader + "2014-01-02,1,3,1,2\n2014-01-03,1,3x,1,3\n",
       "the High field \"3x\" is not a number", 3, {2}},
      {"a thousands point beside a decimal comma", "Date;Open;High;Low;Close\n2.1.2014;1;1.234,5;1;2\n",
       "the High field \"1.234,5\" is not a number", 2, {}},
      {"a comma in a comma file's quoted number", kHeader + "2014-01-02,1,\"1,234.5\",1,2\n",
       "the High field \"1,234.5\" is not a number", 2, {}},
      {"a signed exponent", kHeader + "2014-01-02,1,3,1,2\n2014-01-03,1,3,1.5E-05,3\n",
       "the Low field \"1.5E-05\" is not a number", 3, {2}},
      {"too few fields", kHeader + "2014-01-02,1,3,1,2\n2014-01-03,1,3,1\n",
       "it holds 4 fields, fewer than the columns the first line names", 3, {2}},
      {"newest first: the newer rows before it", kHeader + "2014-01-06,1,3,1,6\n2014-01-03,1,3,1,3\nnot a row,1,1,1,1\n",
       "\"not a row\" is not a date such as 2014-12-31, 12/31/2014 or 31.12.2014", 4, {3, 6}},
      {"empty lines count in the line number", "Date,Open,High,Low,Close\r\n\r\n2014-01-02,1,3,1,2\r\n\r\n\x01\x7f,1,1,1,1\r\n",
       "\"??\" is not a date such as 2014-12-31, 12/31/2014 or 31.12.2014", 5, {2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = Load(c.bytes);
    ASSERT_EQ(run->ui.messages.size(), 1u);
    EXPECT_EQ(run->ui.messages[0].title, "Dated CSV File Warning");
    EXPECT_EQ(run->ui.messages[0].text, "Line " + std::to_string(c.line) + " of " + PathOf(*run) +
                                            " cannot be read: " + c.reason + ".  The rows before it were loaded.");
    EXPECT_EQ(run->app.shell.SecurityName, "");
    EXPECT_TRUE(run->ArrowAfterMessage());
    const AnalysisStore& s = run->app.store;
    ASSERT_EQ(s.LastBar, 4 + static_cast<int>(c.closesKept.size()));
    for (std::size_t k = 0; k < c.closesKept.size(); ++k) EXPECT_EQ(s.BarClose[5 + k], 100 * c.closesKept[k]) << k;
  }
}

TEST(DatedCsvReader, RefusesAHeaderWithoutTheColumnsItNeeds) {
  const struct {
    const char* name;
    std::string bytes;
    const char* missing;
  } cases[] = {
      {"no date and no close", "Open,High,Low,Adj Close\n2014-01-02,1,3,1,2\n", "Date or Close"},
      {"nothing but a date", "Date\n2014-01-02\n", "High, Low or Close"},
      {"names only as parts of others", "Trade Date,Day High,Low Price,Close*\n", "Date, High, Low or Close"},
      {"an empty file", "", "Date, High, Low or Close"},
      {"an ASCII file's four header lines", "Sample data\r\nsource\r\nnote\r\nDate,Open,High,Low,Close\r\n",
       "Date, High, Low or Close"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = Load(c.bytes);
    ASSERT_EQ(run->ui.messages.size(), 1u);
    EXPECT_EQ(run->ui.messages[0].title, "Dated CSV File Warning");
    EXPECT_EQ(run->ui.messages[0].text,
              "The first line of " + PathOf(*run) + " names no " + c.missing +
                  " column.  A Dated CSV file starts with a line naming its columns: Date (or Time, Timestamp, Day), "
                  "Open, High, Low and Close (or Last), separated by commas, semicolons or tabs.  No bars were loaded.");
    EXPECT_EQ(run->app.shell.SecurityName, "");
    EXPECT_TRUE(run->ArrowAfterMessage());
    EXPECT_EQ(run->app.store.LastBar, 77);  // the store as it was
    EXPECT_EQ(run->app.store.BarClose[5], 7);
  }
}

TEST(DatedCsvReader, MissingFileWarns) {
  ReaderRun run;
  run.app.shell.DataPath = run.dir.Path();
  run.app.shell.SecurityName = "NONE.csv";
  ReadDatedCsvFile(run.app, run.ui);
  EXPECT_EQ(run.MessageTitle(), "Dated CSV File Warning");
  EXPECT_EQ(run.ui.messages[0].text, "Could not find " + run.dir.Path() + "/NONE.csv in the selected directory.");
}

// The type where the shell meets it: step 2's tab, the file list, the reader
// table, portfolio entries and the command line.
TEST(DatedCsvType, WizardTabAndQuickPathFiles) {
  EXPECT_EQ(DataTypeForTab(8, -1), "Dated CSV      ");
  EXPECT_EQ(DataTypeForTab(8, 2), "Dated CSV      ");  // the extension options are ASCII's
  EXPECT_STREQ(kDataTypeTabCaptions[8], "Dated CSV");

  ReaderRun run;
  for (const char* name : {"a.csv", "B.CSV", "c.txt", "d.csv.bak"}) run.dir.Write(name, "x");
  ApplyQuickPath(run.app, run.ui, DataTypeForTab(8, -1) + "    " + run.dir.Path());
  EXPECT_EQ(run.app.shell.DataType, "Dated CSV      ");
  EXPECT_EQ(run.app.panels.fileList.Items, (std::vector<std::string>{"a.csv", "B.CSV"}));
}

TEST(DatedCsvType, RecognisedByTheHeaderOfACsvFile) {
  const struct {
    const char* file;
    std::string firstLines;
    const char* type;
  } cases[] = {
      {"yahoo.csv", "Date,Open,High,Low,Close,Adj Close,Volume\n", "csv"},
      {"BARCHART.CSV", "\xEF\xBB\xBF\"Time\";\"Open\";\"High\";\"Low\";\"Last\"\r\n", "csv"},
      {"no-high.csv", "Date,Close\n", "csv"},  // refused by the reader, naming High and Low
      {"ascii.csv", "Sample data\r\nsource\r\nnote\r\nDate,Open,High,Low,Close\r\n", "ascii"},
      {"no-close.csv", "Date,Open,High,Low,Adj Close\n", "ascii"},
      {"prices.txt", "Date,Open,High,Low,Close\n", "ascii"},
  };
  TempFolder dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_STREQ(GuessSourceType(dir.Write(c.file, c.firstLines)).name, c.type);
  }
  ASSERT_NE(FindSourceType("csv"), nullptr);
  EXPECT_STREQ(FindSourceType("csv")->dataType, "Dated CSV");
}

TEST(DatedCsvType, PortfolioEntryLoadsThroughTheReaderTable) {
  ReaderRun run;
  run.dir.Write("ES.csv", kHeader + "2014-01-02,100,300,100,200\n2014-01-03,100,300,100,250\n");
  ShellState& shell = run.app.shell;
  shell.DataType = DataTypeField("Dated CSV");
  shell.DataPath = run.dir.Path();
  shell.SecurityName = "ES.csv";
  const std::string entry = PortfolioEntryFor(shell);
  EXPECT_EQ(entry, "Dated CSV      " + run.dir.Path() + "***ES.csv");

  shell.DataType = DataTypeField("");
  shell.DataPath.clear();
  shell.SecurityName.clear();
  ASSERT_TRUE(UnpackPortfolioEntry(shell, entry));
  EXPECT_EQ(shell.DataType, "Dated CSV      ");
  run.app.store.LastBar = 2;
  EXPECT_FALSE(CallMatchingReaders(run.app, run.ui, ReaderTests::MasterList, true).read);
  EXPECT_EQ(run.app.store.LastBar, 2);  // not a master-list type
  run.ui.messages.clear();
  CallMatchingReaders(run.app, run.ui, ReaderTests::All, true);
  EXPECT_EQ(run.app.store.LastBar, 6);
  EXPECT_EQ(run.app.store.BarClose[6], 250);
  EXPECT_TRUE(run.ui.messages.empty());
}

TEST(DatedCsvType, StatusNoteLastsUntilTheNextLoad) {
  ReaderRun run;
  run.dir.Write("LONG.csv", kHeader + Rows(4997));
  run.dir.Write("SHORT.TXT", "a\r\nb\r\nc\r\nd\r\n971231,1,20,1,2\r\n");
  ShellState& shell = run.app.shell;
  shell.DataPath = run.dir.Path();
  shell.DataType = DataTypeField("Dated CSV");
  shell.SecurityName = "LONG.csv";
  CallMatchingReaders(run.app, run.ui, ReaderTests::FileList, false);
  EXPECT_EQ(shell.StatusNote, run.dir.Path() + "/LONG.csv holds 4997 bars; the most recent 4996 were loaded.");
  EXPECT_EQ(run.ui.captions[Control::StatusLine], shell.StatusNote);
  shell.DataType = DataTypeField("ASCII       TXT");
  shell.SecurityName = "SHORT.TXT";
  CallMatchingReaders(run.app, run.ui, ReaderTests::FileList, false);
  EXPECT_EQ(shell.StatusNote, "");
  EXPECT_EQ(run.ui.captions[Control::StatusLine], "");
}

TEST(DatedCsvType, CommandLineNotesACutFileOnStandardError) {
  TempFolder dir;
  const std::string path = dir.Write("LONG.csv", kHeader + Rows(5010));
  const file_reader_test::CommandResult result = RunTide98("analyze '" + path + "'");
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find(path + " holds 5010 bars; the most recent 4996 were loaded.\n"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("LONG.csv"), std::string::npos);
}

}  // namespace
}  // namespace tide
