// The Dated CSV reader: header rules, separators, dates, row order, skipped and
// failing rows, the bar bounds it shares with the ASCII reader, and the type's
// place in the shell's tables.
#include "import/dated_csv_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/analysis_run.h"
#include "cli/data_source.h"
#include "shell/quick_paths.h"
#include "shell/setup_wizard.h"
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

// Drives the Dated CSV reader end to end: each test writes bytes as a file through ReaderRun,
// loads it with the csv format from the reader table, and checks the store's bar slots, FirstBar
// and LastBar, the status note and any warning box. Bars fill the store from slot 5, one per date
// and oldest first, and a store first marked with a known value shows which slots a load left
// alone. Other tests check the date and time parsers on their own, the detailed result and its
// cause, and how the type is recognised, listed, kept in portfolio entries and run from the
// command line.
constexpr const char* kName = "SECURITY.csv";
const std::string kHeader = "Date,Open,High,Low,Close\n";

// Loads the bytes as SECURITY.csv into a store whose slots all hold 7.
std::unique_ptr<ReaderRun> Load(const std::string& bytes, int fastLoad = 0) {
  auto run = std::make_unique<ReaderRun>();
  // A slot still holding 7 after the load was not written, which the bounds test checks just below
  // FirstBar.
  run->MarkStore(7);
  // The pointer FormatNamed returns is dereferenced unchecked; the recognition test asserts that
  // csv is in the table.
  run->Load(*FormatNamed("csv"), kName, bytes, fastLoad);
  return run;
}

// The path every message and status note begins with: the test folder, a slash, then kName.
std::string PathOf(const ReaderRun& run) { return run.dir.Path() + "/" + kName; }

// The reader's detailed result on the file, its message shown as the program
// shows it.
DatedCsvResult LoadWithResult(ReaderRun& run) {
  // Reads the file itself rather than through ReaderRun::Load, so the test gets the DatedCsvResult
  // that a plain load does not return.
  const std::optional<std::string> bytes = ReadFileBytes(PathOf(run));
  LoadRequest request;
  request.path = PathOf(run);
  // Only a setting of exactly 1 turns fast load on.
  request.fastLoad = run.app.settings.FastLoad == 1;
  // With no file on disk the reader still runs, on a DataFileBytes with both flags false, no bytes
  // and the cause no such file; that is the cause ResultSaysWhetherAnyBarWasLoaded expects.
  const DataFileBytes file = bytes ? InMemory(*bytes) : DataFileBytes{false, {}, false, "no such file"};
  const DatedCsvResult result = LoadDatedCsv(file, request, run.app.store);
  const ReadOutcome outcome = DatedCsvOutcome(result, request.path);
  // A message is shown only when the outcome has one, under its title, and the cursor goes back to
  // the arrow afterwards, which ArrowAfterMessage checks.
  if (!outcome.message.empty()) {
    run.ui.ShowMessage(outcome.message, outcome.title);
    run.ui.SetCursor(Cursor::Arrow);
  }
  return result;
}

// n rows of consecutive days from 2000-01-01 with close = row number (from 1).
std::string Rows(int count) {
  std::string text;
  // The date numbers are years since 1900 times 10000, plus month times 100, plus day. So 1000103
  // is written 2000-1-3 without leading zeros, a form CalendarDateNumber accepts.
  const std::vector<long> dates = WeekdayDates(2000, 1, 3, count);
  for (int row = 1; row <= count; ++row) {
    const long d = dates[static_cast<std::size_t>(row - 1)];
    text += std::to_string(1900 + d / 10000) + "-" + std::to_string(d / 100 % 100) + "-" + std::to_string(d % 100) +
            ",100,200,50," + std::to_string(row) + "\n";
  }
  return text;
}

// Each file holds one bar's row, which lands in slot 5 alone, and dates are expected in the
// store's number form, 2014-12-31 as 1141231. Where the open is absent, empty or 0, the expected
// open is the mid-range: 110.5 and 90 give 100.25.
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
      {"Close/Last with dollar signs",
       "Date,Close/Last,Volume,Open,High,Low\n12/31/2014,$105.25,8248,$100.5,$110,$90.125\n", 1141231, 100.5f, 110, 90.125f,
       105.25f},
      {"Price as the close, quoted thousands",
       "\"Date\",\"Price\",\"Open\",\"High\",\"Low\",\"Vol.\",\"Change %\"\n"
       "\"12/31/2014\",\"4,742.83\",\"4,745.20\",\"14,754.33\",\"4,722\",\"2.1M\",\"-0.57%\"\n",
       1141231, 4745.2f, 14754.33f, 4722, 4742.83f},
      {"Last before Price", "Date,Price,Last,Open,High,Low\n2014-12-31,1,105,100,110,90\n", 1141231, 100, 110, 90, 105},
      {"a sep= line names the separator: semicolons with euros grouped by points",
       "sep=;\r\nDate;Open;High;Low;Close\r\n31.12.2014;\"\xE2\x82\xAC 1.100,5\";\"1.110,25\";\"1.090,00\";105,75\r\n", 1141231,
       1100.5f, 1110.25f, 1090, 105.75f},
      {"a sep= line after a byte-order mark names a separator the header would not",
       "\xEF\xBB\xBFSEP=|\nDate|Open|High|Low|Close|Note\n2014-12-31|100|110|90|105|up, then down\n", 1141231, 100, 110, 90, 105},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = Load(c.bytes);
    // The streamed messages[0] is evaluated only when the assertion fails, that is, only when a
    // message exists.
    ASSERT_TRUE(run->ui.messages.empty()) << run->ui.messages[0].text;
    const AnalysisStore& s = run->app.store;
    EXPECT_EQ(s.FirstBar, 5);
    EXPECT_EQ(s.LastBar, 5);
    EXPECT_EQ(s.BarDate[5], c.date);
    EXPECT_EQ(s.BarOpen[5], c.open);
    EXPECT_EQ(s.BarHigh[5], c.high);
    EXPECT_EQ(s.BarLow[5], c.low);
    EXPECT_EQ(s.BarClose[5], c.close);
    // One row neither merges nor skips anything, so no status note is left.
    EXPECT_EQ(run->app.shell.StatusNote, "");
  }
}

// A date becomes (year − 1900) × 10000 + month × 100 + day, so 1999-12-31 is 991231 and 2000-01-01
// is 1000101; a refused text has no value and is read here as 0. Slashes with the year last put
// the month first, dots put the day first, and 1899, 3000 and days a month lacks are refused.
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
      {"2014-12-31 24:00", 0},
      {"2014-12-31 9:60", 0},
      {"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<long> date = CalendarDateNumber(c.text);
    EXPECT_EQ(date.value_or(0), c.date);
  }
}

// The time that orders the rows of one day, alone (a Time column) or after a
// date: 12-hour times cross noon and midnight, offsets are not applied.
TEST(CalendarDateNumber, TimeOfDay) {
  // Times are milliseconds since midnight, so kHour is 3600000 and 9:30 is 9 × 3600000 + 1800000 =
  // 34200000.
  constexpr int kHour = 3600000;
  const struct {
    const char* text;
    int timeOfDay;  // -2: refused
  } times[] = {
      {"9:30", 9 * kHour + 1800000},  {"09:30:15", 9 * kHour + 1815000},  {"16:00:00.25", 16 * kHour + 250},
      {"12:00 AM", 0},                {"12:30 PM", 12 * kHour + 1800000}, {"1:00 pm", 13 * kHour},
      {"11:59:59 PM", 24 * kHour - 1000}, {"16:00Z", 16 * kHour},        {"16:00 +01:00", 16 * kHour},
      {"23:59:60", 24 * kHour},       {"24:00", -2},                      {"13:00 PM", -2},
      {"9:5", -2},                    {"0930", -2},                       {"9:30 later", -2},
      {"", -2},
  };
  // Refusal is read as -2 because -1 is what ReadCalendarDate gives for a date with no time.
  // 23:59:60 is taken as the full day, 24 × kHour, while 24:00 is refused.
  for (const auto& c : times) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TimeOfDay(c.text).value_or(-2), c.timeOfDay);
  }
  const struct {
    const char* text;
    long date;
    int timeOfDay;
  } dates[] = {
      {"2024-01-02", 1240102, -1},
      {"2024-01-02 09:30", 1240102, 9 * kHour + 1800000},
      {"1/2/2024 4:00:00 PM", 1240102, 16 * kHour},
      {"2024-01-02T00:00:00-05:00", 1240102, 0},
  };
  for (const auto& c : dates) {
    SCOPED_TRACE(c.text);
    // ReadCalendarDate gives both parts at once. The -05:00 offset is not applied, so midnight
    // stays 0 and the date stays the 2nd.
    const std::optional<CalendarDate> date = ReadCalendarDate(c.text);
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->number, c.date);
    EXPECT_EQ(date->timeOfDay, c.timeOfDay);
  }
}

// Closes are listed as written, and the loop compares them at a hundred times that. With
// newest-first rows 06, 03 (close 30), 03 (close 3) and 02, reversing the file gives 02, 03 (3),
// 03 (30), 06, so day 03 closes at 30. Identical rows, 3 and 3.0 alike, merge without a note. A
// row whose high, low or close is empty, null or - is skipped, as 2014-01-09 with its empty high
// is.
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
      // Two rows of a date combine; without times the later in time is the
      // later row of an oldest-first file, the earlier row of a newest-first one.
      {"a repeated date, oldest first: the later row closes",
       "2014-01-02,1,3,1,2\n2014-01-03,1,3,1,30\n2014-01-03,1,3,1,3\n2014-01-06,1,9,1,6\n", {2, 3, 6},
       ": 4 rows made 3 daily bars."},
      {"a repeated date, newest first: the earlier row closes",
       "2014-01-06,1,9,1,6\n2014-01-03,1,3,1,30\n2014-01-03,1,3,1,3\n2014-01-02,1,3,1,2\n", {2, 30, 6},
       ": 4 rows made 3 daily bars."},
      {"identical rows count once, wherever they are",
       "2014-01-02,1,3,1,2\n2014-01-03,1,3,1,3\n2014-01-02,1,3,1,2\n2014-01-06,1,9,1,6\n2014-01-03,1,3,1,3.0\n", {2, 3, 6},
       ""},
      {"rows without prices are skipped and counted",
       "2014-01-02,1,3,1,2\n2014-01-03,null,null,null,null\n2014-01-06,NULL,-,,Null\n2014-01-07,-,-,-,-\n"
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
    // Bars start at slot 5, so n bars end at slot 4 + n.
    ASSERT_EQ(s.LastBar, 4 + static_cast<int>(c.closes.size()));
    for (std::size_t k = 0; k < c.closes.size(); ++k) EXPECT_EQ(s.BarClose[5 + k], 100 * c.closes[k]) << k;
    EXPECT_LT(s.BarDate[5], s.BarDate[6]);
    EXPECT_EQ(s.BarHigh[s.LastBar], 900);  // the newest bar's high of 9 decided the rescale
    // The note is the path followed by the case's words, or empty when no distinct rows of a date
    // merged and no row was skipped.
    EXPECT_EQ(run->app.shell.StatusNote, c.note.empty() ? "" : PathOf(*run) + c.note);
  }
}

// Intraday rows become one bar per date: the first open, the highest high,
// the lowest low, the last close, in time order.
TEST(DatedCsvReader, RowsOfOneDateMakeOneDailyBar) {
  struct Bar {
    float date, open, high, low, close;
  };
  // Five timed rows over two dates. 2024-01-02 opens at 20 at 09:30, reaches 25, falls to 18 and
  // closes at 19 at 16:00, which is the first bar of timedBars.
  const std::string timed =
      "2024-01-02 09:30,20,22,19,21\n2024-01-02 12:00,21,25,20,24\n2024-01-02 16:00,24,24,18,19\n"
      "2024-01-03 09:30,19,20,17,18\n2024-01-03 16:00,18,30,18,29\n";
  const std::vector<Bar> timedBars = {{1240102, 20, 25, 18, 19}, {1240103, 19, 30, 17, 29}};
  const std::string timedNote = ": 5 rows made 2 daily bars.";
  const struct {
    const char* name;
    std::string bytes;
    std::vector<Bar> bars;
    std::string note;  // after the file's path
  } cases[] = {
      {"times in the date field, oldest first", kHeader + timed, timedBars, timedNote},
      {"the same rows newest first", kHeader + "2024-01-03 16:00,18,30,18,29\n2024-01-03 09:30,19,20,17,18\n"
       "2024-01-02 16:00,24,24,18,19\n2024-01-02 12:00,21,25,20,24\n2024-01-02 09:30,20,22,19,21\n", timedBars, timedNote},
      {"a day's rows in no order, by their times", kHeader + "2024-01-02 12:00,21,25,20,24\n2024-01-02 16:00,24,24,18,19\n"
       "2024-01-03 16:00,18,30,18,29\n2024-01-02 09:30,20,22,19,21\n2024-01-03 09:30,19,20,17,18\n", timedBars, timedNote},
      {"a Time column beside the Date column, 12-hour times across noon",
       "Date,Time,Open,High,Low,Close\n1/2/2024,1:00 PM,24,24,18,19\n1/2/2024,9:30 AM,20,22,19,21\n"
       "1/2/2024,12:00 PM,21,25,20,24\n1/3/2024,9:30 AM,19,20,17,18\n1/3/2024,4:00 PM,18,30,18,29\n",
       timedBars, timedNote},
      {"a Time column before the Date column",
       "Time;Date;Open;High;Low;Close\n16:00;02.01.2024;24;24;18;19\n09:30;02.01.2024;20;22;19;21\n"
       "12:00;02.01.2024;21;25;20;24\n09:30;03.01.2024;19;20;17;18\n16:00;03.01.2024;18;30;18;29\n",
       timedBars, timedNote},
      {"identical rows count once", kHeader + timed + "2024-01-02 12:00,21,25,20,24\n2024-01-03 16:00,18,30,18,29\n",
       timedBars, timedNote},
      {"no times, oldest first: the file's order",
       kHeader + "2024-01-02,20,22,19,21\n2024-01-02,21,25,20,24\n2024-01-02,24,24,18,19\n2024-01-03,19,30,17,29\n",
       {{1240102, 20, 25, 18, 19}, {1240103, 19, 30, 17, 29}}, ": 4 rows made 2 daily bars."},
      {"no times, newest first: the file's order reversed",
       kHeader + "2024-01-03,19,30,17,29\n2024-01-02,24,24,18,19\n2024-01-02,21,25,20,24\n2024-01-02,20,22,19,21\n",
       {{1240102, 20, 25, 18, 19}, {1240103, 19, 30, 17, 29}}, ": 4 rows made 2 daily bars."},
      {"a time on some rows only: the file's order",
       kHeader + "2024-01-02 16:00,20,22,19,21\n2024-01-02,21,25,20,24\n2024-01-02 09:30,24,24,18,19\n",
       {{1240102, 20, 25, 18, 19}}, ": 3 rows made 1 daily bar."},
      {"the first row without an open: the first open given",
       kHeader + "2024-01-02 09:30,,22,19,21\n2024-01-02 12:00,21,25,20,24\n2024-01-02 16:00,0,24,18,19\n",
       {{1240102, 21, 25, 18, 19}}, ": 3 rows made 1 daily bar."},
      {"no open on any row: the mid-range of the day",
       "Date,High,Low,Close\n2024-01-02 09:30,22,19,21\n2024-01-02 12:00,25,20,24\n2024-01-02 16:00,24,18,19\n",
       {{1240102, 21.5f, 25, 18, 19}}, ": 3 rows made 1 daily bar."},
  };
  // Opens of 0 and empty opens are passed over for the first open given. With no Open column the
  // day's mid-range is used: a high of 25 and a low of 18 give 21.5. Unless every row has a time,
  // the file's order decides, reversed for newest first.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = Load(c.bytes);
    ASSERT_TRUE(run->ui.messages.empty()) << run->ui.messages[0].text;
    const AnalysisStore& s = run->app.store;
    ASSERT_EQ(s.LastBar, 4 + static_cast<int>(c.bars.size()));
    for (std::size_t k = 0; k < c.bars.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(s.BarDate[5 + k], c.bars[k].date);
      EXPECT_EQ(s.BarOpen[5 + k], c.bars[k].open);
      EXPECT_EQ(s.BarHigh[5 + k], c.bars[k].high);
      EXPECT_EQ(s.BarLow[5 + k], c.bars[k].low);
      EXPECT_EQ(s.BarClose[5 + k], c.bars[k].close);
    }
    // Every case merges rows, so a note is expected each time.
    EXPECT_EQ(run->app.shell.StatusNote, PathOf(*run) + c.note);
  }
}

// Rows(n) puts row r in slot r + 4, so 4996 rows fill slots 5 to 5000; with 5003 rows the oldest 7
// are dropped and slot 5 holds row 8. Fast load keeps the same slots but starts FirstBar 150 below
// LastBar, never under 5. So 1000 gives 850, holding row 846, 5000 gives 4850, holding row 4853,
// and 100 gives 5.
TEST(DatedCsvReader, BoundsAndTheMostRecentBars) {
  const struct {
    const char* name;
    std::string bytes;
    int fastLoad, firstBar, lastBar;
    int firstClose;  // the row number bar 5 (or FirstBar) holds
    bool noted;
  } cases[] = {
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
  // Every seventh bar gets an open of 0, which both layouts must treat alike for the slots to
  // match.
  for (std::size_t k = 0; k < bars.size(); k += 7) bars[k].open = 0;
  const std::string ascii = AsciiFileText(bars, "small prices");
  // Twelve runs: fast load off and on, three separators and both row orders, all against one ASCII
  // file.
  for (int fastLoad : {0, 1}) {
    for (const char separator : {',', ';', '\t'}) {
      for (bool newestFirst : {false, true}) {
        SCOPED_TRACE(std::string("fast load ") + std::to_string(fastLoad) + ", separator " + separator +
                     (newestFirst ? ", newest first" : ""));
        ReaderRun fromAscii, fromCsv;
        // Both stores start marked with 3.5, so the slots a load leaves alone must agree too.
        fromAscii.MarkStore(3.5f);
        fromCsv.MarkStore(3.5f);
        fromAscii.Load(*FormatNamed("ascii"), "SECURITY.TXT", ascii, fastLoad);
        fromCsv.Load(*FormatNamed("csv"), kName, DatedCsvFileText(bars, separator, newestFirst), fastLoad);
        ASSERT_TRUE(fromAscii.ui.messages.empty());
        ASSERT_TRUE(fromCsv.ui.messages.empty());
        const AnalysisStore& a = fromAscii.app.store;
        const AnalysisStore& c = fromCsv.app.store;
        // Confirms the sample's small prices went through the rescale, so the comparison covers
        // it.
        ASSERT_GE(a.BarHigh[a.LastBar], 100);  // rescaled
        EXPECT_EQ(c.FirstBar, a.FirstBar);
        EXPECT_EQ(c.LastBar, a.LastBar);
        EXPECT_EQ(c.LastDataBar, a.LastDataBar);
        EXPECT_EQ(c.ViewEndBar, a.ViewEndBar);
        // Every slot up to kMaxBar is compared, including those outside FirstBar to LastBar.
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

// The message's first line names the file and the cause; the second says
// what the file should hold and what was loaded.
TEST(DatedCsvReader, FailingRowWarnsNamingTheLineAndKeepsTheRowsBefore) {
  // The second line of each warning is one of these explanations, followed by what was kept: the
  // rows before the bad one, or no bars when it is the first row.
  const std::string kBadDate = "A date is written as 2014-12-31, 2014/12/31, 20141231, 12/31/2014 or 31.12.2014, a time of day after it allowed.";
  const std::string kBadNumber =
      "A price is a number such as 1234.5, $1234.5 or 1.2345E3; in double quotes a comma may group its thousands "
      "(\"1,234.50\"), and with semicolons between the fields the decimal point may be a comma (1234,5 or \"1.234,50\").";
  const std::string kNotFinite =
      "A price is a finite number no larger than 3.4E+38; a day without prices leaves its fields empty or writes null.";
  const std::string kKept = "The rows before it were loaded.";
  const struct {
    const char* name;
    std::string bytes;
    std::string cause;              // DatedCsvCause, and the message's first line after "PATH: "
    std::string explanation;        // the message's second line
    std::vector<float> closesKept;  // before the rescale
  } cases[] = {
      {"a date that does not parse", kHeader + "2014-01-02,1,3,1,2\n2014-13-01,1,3,1,3\n2014-01-06,1,3,1,6\n",
       "line 3: the Date field \"2014-13-01\" is not a date", kBadDate + "  " + kKept, {2}},
      {"a number that does not parse", kHeader + "2014-01-02,1,3,1,2\n2014-01-03,1,3x,1,3\n",
       "line 3: the High field \"3x\" is not a number", kBadNumber + "  " + kKept, {2}},
      {"a thousands point beside a decimal comma, unquoted", "Date;Open;High;Low;Close\n2.1.2014;1;1.234,5;1;2\n",
       "line 2: the High field \"1.234,5\" is not a number", kBadNumber + "  No bars were loaded.", {}},
      {"thousands not in threes", kHeader + "2014-01-02,1,\"1,23.5\",1,2\n",
       "line 2: the High field \"1,23.5\" is not a number", kBadNumber + "  No bars were loaded.", {}},
      {"a signed exponent", kHeader + "2014-01-02,1,3,1,2\n2014-01-03,1,3,1.5E-05,3\n",
       "line 3: the Low field \"1.5E-05\" is not a number", kBadNumber + "  " + kKept, {2}},
      {"NaN", kHeader + "2014-01-02,1,3,1,2\n2014-01-03,1,3,1,NaN\n",
       "line 3: the Close field \"NaN\" is not a finite number", kNotFinite + "  " + kKept, {2}},
      {"NaN beside marks of no price", kHeader + "2014-01-02,1,3,1,2\n2014-01-03,null,-,nan,null\n",
       "line 3: the Low field \"nan\" is not a finite number", kNotFinite + "  " + kKept, {2}},
      {"an infinity", kHeader + "2014-01-02,1,3,1,2\n2014-01-03,-Infinity,3,1,2\n",
       "line 3: the Open field \"-Infinity\" is not a finite number", kNotFinite + "  " + kKept, {2}},
      {"1e308, beyond a Single", kHeader + "2014-01-02,1,3,1,2\n2014-01-03,1,1e308,1,2\n",
       "line 3: the High field \"1e308\" is beyond the range of a price", kNotFinite + "  " + kKept, {2}},
      {"3.5E38, just beyond", kHeader + "2014-01-02,1,3,1,2\n2014-01-03,1,3,1,\"$3.5E38\"\n",
       "line 3: the Close field \"$3.5E38\" is beyond the range of a price", kNotFinite + "  " + kKept, {2}},
      {"too few fields", kHeader + "2014-01-02,1,3,1,2\n2014-01-03,1,3,1\n",
       "line 3: it holds 4 fields, fewer than the 5 columns the header names",
       "Every row holds a field for each column the header names.  " + kKept, {2}},
      {"a thousands comma unquoted moves the columns", kHeader + "2014-01-02,1,3,1,2\n2014-01-03,1,$1,234.50,1,2\n",
       "line 3: it holds 6 fields, more than the 5 columns the header names",
       "A field holding the separator must be in double quotes.  " + kKept, {2}},
      {"a time of day that is none", "Date,Time,Open,High,Low,Close\n2014-01-02,16:00,1,3,1,2\n2014-01-03,25:00,1,3,1,2\n",
       "line 3: the Time field \"25:00\" is not a time of day",
       "A time of day is written as 9:30, 16:00:00 or 4:00 PM.  " + kKept, {2}},
      {"newest first: the newer rows before it", kHeader + "2014-01-06,1,3,1,6\n2014-01-03,1,3,1,3\nnot a row,1,1,1,1\n",
       "line 4: the Date field \"not a row\" is not a date", kBadDate + "  " + kKept, {3, 6}},
      {"empty lines count in the line number", "Date,Open,High,Low,Close\r\n\r\n2014-01-02,1,3,1,2\r\n\r\n\x01\x7f,1,1,1,1\r\n",
       "line 5: the Date field \"??\" is not a date", kBadDate + "  " + kKept, {2}},
      {"a sep= line counts in the line number", "sep=;\nDate;Open;High;Low;Close\n2014-01-02;1;3;1;2\n2014-01-03;1;3;1;x\n",
       "line 4: the Close field \"x\" is not a number", kBadNumber + "  " + kKept, {2}},
      // The rows of the bad row's date before it may make part of a day only.
      {"intraday: the rows of its date are left out",
       kHeader + "2014-01-02 10:00,1,3,1,2\n2014-01-03 10:00,1,3,1,3\n2014-01-03 11:00,1,3,1,4\n2014-01-03 12:00,1,3,x,4\n",
       "line 5: the Low field \"x\" is not a number",
       kBadNumber + "  The rows before it were loaded, all but the 2 of its own date.", {2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = std::make_unique<ReaderRun>();
    run->MarkStore(7);
    run->dir.Write(kName, c.bytes);
    run->app.shell.DataPath = run->dir.Path();
    run->app.shell.SecurityName = kName;
    // The result comes from the reader directly, so its cause can be compared with the message's
    // first line.
    const DatedCsvResult result = LoadWithResult(*run);
    EXPECT_EQ(DatedCsvCause(result), c.cause);
    // Exactly one box is shown for the load.
    ASSERT_EQ(run->ui.messages.size(), 1u);
    EXPECT_EQ(run->ui.messages[0].title, "Dated CSV File Warning");
    // The message is the path, a colon and the cause, then a line break and the explanation.
    EXPECT_EQ(run->ui.messages[0].text, PathOf(*run) + ": " + c.cause + "\n" + c.explanation);
    EXPECT_TRUE(run->ArrowAfterMessage());
    const AnalysisStore& s = run->app.store;
    // The bars kept still start at slot 5, and barsLoaded counts them.
    ASSERT_EQ(s.LastBar, 4 + static_cast<int>(c.closesKept.size()));
    EXPECT_EQ(result.barsLoaded, static_cast<int>(c.closesKept.size()));
    for (std::size_t k = 0; k < c.closesKept.size(); ++k) EXPECT_EQ(s.BarClose[5 + k], 100 * c.closesKept[k]) << k;
  }
}

// A header lacking a needed column is refused, and the missing names are joined with commas and a
// final or. A header split by a separator other than the one sep= names, or a first line that is
// not the header, lacks all four.
TEST(DatedCsvReader, RefusesAHeaderWithoutTheColumnsItNeeds) {
  const struct {
    const char* name;
    std::string bytes;
    const char* missing;
  } cases[] = {
      {"no close", "Date,Open,High,Low,Adj Close\n2014-01-02,1,3,1,2\n", "Close"},
      {"no date and no close", "Open,High,Low,Adj Close\n2014-01-02,1,3,1,2\n", "Date or Close"},
      {"nothing but a date", "Date\n2014-01-02\n", "High, Low or Close"},
      {"names only as parts of others", "Trade Date,Day High,Low Price,Close*\n", "Date, High, Low or Close"},
      {"a sep= line names another separator than the header's", "sep=;\nDate,Open,High,Low,Close\n",
       "Date, High, Low or Close"},
      {"an ASCII file's four header lines", "Sample data\r\nsource\r\nnote\r\nDate,Open,High,Low,Close\r\n",
       "Date, High, Low or Close"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = Load(c.bytes);
    ASSERT_EQ(run->ui.messages.size(), 1u);
    EXPECT_EQ(run->ui.messages[0].title, "Dated CSV File Warning");
    EXPECT_EQ(run->ui.messages[0].text,
              PathOf(*run) + ": no " + c.missing +
                  " column in the header\nA Dated CSV file starts with a line naming its columns: Date (or Time, "
                  "Timestamp, Day), Open, High, Low and Close (or Close/Last, Last, Price), separated by commas, "
                  "semicolons or tabs.  No bars were loaded.");
    EXPECT_TRUE(run->ArrowAfterMessage());
    EXPECT_EQ(run->app.store.LastBar, 77);  // the store as it was
    EXPECT_EQ(run->app.store.BarClose[5], 7);
  }
}

// A file that names its columns (or holds nothing) but gives no bar is
// refused, and the store holds no bar of it: not the bars of the last load.
TEST(DatedCsvReader, AFileWithoutBarsSaysSo) {
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;  // the message's second line
  } cases[] = {
      {"an empty file", "", "It holds no header and no rows."},
      {"blank lines only", " \r\n\t\r\n\r\n", "It holds no header and no rows."},
      {"a sep= line alone", "sep=;\r\n", "It holds no header and no rows."},
      {"a header alone", kHeader, "No rows follow its header."},
      {"a header and empty lines", kHeader + "\n,,,,\n\n", "No rows follow its header."},
      {"rows without prices", kHeader + "2014-01-02,null,null,null,null\n2014-01-03,1,,1,1\n",
       "Its 2 rows have no prices: the high, low or close is empty, null or -."},
      {"one row without prices", kHeader + "2014-01-02,,,,\n",
       "Its 1 row has no prices: the high, low or close is empty, null or -."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fast load is on, yet the store is emptied all the same.
    auto run = Load(c.bytes, 1);
    ASSERT_EQ(run->ui.messages.size(), 1u);
    EXPECT_EQ(run->ui.messages[0].title, "Dated CSV File Warning");
    EXPECT_EQ(run->ui.messages[0].text, PathOf(*run) + " holds no bars\n" + c.reason);
    EXPECT_TRUE(run->ArrowAfterMessage());
    const AnalysisStore& s = run->app.store;
    // An emptied store is FirstBar 5 with LastBar 4, an empty range, unlike the header refusal,
    // which leaves the store as it was.
    EXPECT_EQ(s.FirstBar, 5);
    EXPECT_EQ(s.LastBar, 4);
    EXPECT_EQ(s.LastDataBar, 4);
    EXPECT_EQ(s.ViewEndBar, 4);
  }
}

// What the caller learns of a load: whether any bar was loaded, and the cause
// in a few words.
TEST(DatedCsvReader, ResultSaysWhetherAnyBarWasLoaded) {
  const struct {
    const char* name;
    std::string bytes;  // none: no file at all
    const char* cause;
    int barsLoaded;
  } cases[] = {
      {"no file", "", "no such file", 0},
      {"an empty file", "", "holds no bars", 0},
      {"a header alone", kHeader, "holds no bars", 0},
      {"rows without prices", kHeader + "2014-01-02,null,null,null,null\n", "holds no bars", 0},
      {"no Close column", "Date,Open,High,Low\n2014-01-02,1,3,1\n", "no Close column in the header", 0},
      {"the first row refused", kHeader + "2014-01-02,1,3,1,x\n", "line 2: the Close field \"x\" is not a number", 0},
      {"a later row refused", kHeader + "2014-01-02,1,3,1,2\n2014-01-03,1,3,1,NaN\n",
       "line 3: the Close field \"NaN\" is not a finite number", 1},
      {"two rows of one date", kHeader + "2014-01-02,1,3,1,2\n2014-01-02,1,3,1,3\n", "", 1},
      {"more bars than the store takes", kHeader + Rows(5003), "", 4996},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    // The first two cases share empty bytes, and only the name decides whether a file is written.
    // For no file, the reader gets the flagged bytes LoadWithResult builds.
    if (std::string(c.name) != "no file") run.dir.Write(kName, c.bytes);
    run.app.shell.DataPath = run.dir.Path();
    run.app.shell.SecurityName = kName;
    const DatedCsvResult result = LoadWithResult(run);
    EXPECT_EQ(DatedCsvCause(result), c.cause);
    EXPECT_EQ(result.barsLoaded, c.barsLoaded);
    // AnyBarLoaded agrees with barsLoaded being above zero.
    EXPECT_EQ(result.AnyBarLoaded(), c.barsLoaded > 0);
    // An empty cause means no warning box: merging rows of one date or dropping the oldest rows
    // gives a status note, not a failure.
    EXPECT_EQ(run.ui.messages.size(), *c.cause == '\0' ? 0u : 1u);
  }
}

TEST(DatedCsvReader, MissingFileWarns) {
  ReaderRun run;
  run.app.shell.DataPath = run.dir.Path();
  run.app.shell.SecurityName = "NONE.csv";
  // Through ReadDataFile a missing file gives a two-line message: first that the file is not in
  // the selected directory, then the path and cause.
  ReadDataFile(run.app, run.ui, *FormatNamed("csv"));
  EXPECT_EQ(run.MessageTitle(), "Dated CSV File Warning");
  EXPECT_EQ(run.ui.messages[0].text, "Could not find " + run.dir.Path() + "/NONE.csv in the selected directory.\n" +
                                         run.dir.Path() + "/NONE.csv: no such file");
}

// The type where the shell meets it: step 2's tab, the file list, the reader
// table, portfolio entries and the command line.
TEST(DatedCsvType, WizardTabAndQuickPathFiles) {
  // Tab 8 is the Dated CSV type. Its field is the name padded with blanks to 15 characters, and
  // the second argument changes nothing for it.
  EXPECT_EQ(DataTypeForTab(8, -1), "Dated CSV      ");
  EXPECT_EQ(DataTypeForTab(8, 2), "Dated CSV      ");  // the extension options are ASCII's
  EXPECT_EQ(DataTypeTabCaption(8), "Dated CSV");

  ReaderRun run;
  RecordingFilePanel files;
  for (const char* name : {"a.csv", "B.CSV", "c.txt", "d.csv.bak"}) run.dir.Write(name, "x");
  // The quick path is the type field, four blanks and the folder.
  ApplyQuickPath(run.app, run.ui, files, DataTypeForTab(8, -1) + "    " + run.dir.Path());
  EXPECT_EQ(run.app.shell.DataType, "Dated CSV      ");
  // Only names ending in .csv, in any case, are listed; c.txt and d.csv.bak are not.
  EXPECT_EQ(run.app.panels.fileList.Items, (std::vector<std::string>{"a.csv", "B.CSV"}));
}

// Recognition reads the first lines. A .csv file whose header names a date column, after an
// optional byte-order mark and sep= line, is Dated CSV even when the reader will later refuse it.
// With no date column, a first line that is not the header, or a .txt name, the file is taken as
// ASCII.
TEST(DatedCsvType, RecognisedByTheHeaderOfACsvFile) {
  const struct {
    const char* file;
    std::string firstLines;
    const char* type;
  } cases[] = {
      {"yahoo.csv", "Date,Open,High,Low,Close,Adj Close,Volume\n", "csv"},
      {"BARCHART.CSV", "\xEF\xBB\xBF\"Time\";\"Open\";\"High\";\"Low\";\"Last\"\r\n", "csv"},
      {"no-high.csv", "Date,Close\n", "csv"},  // refused by the reader, naming High and Low
      {"no-close.csv", "Date,Open,High,Low,Adj Close\n", "csv"},  // refused: no Close column
      {"sheet.csv", "sep=;\r\nDay;Open;High;Low;Close\r\n", "csv"},
      {"sheet-bom.csv", "\xEF\xBB\xBFsep=\t\nTime\tPrice\n", "csv"},
      {"ascii.csv", "Sample data\r\nsource\r\nnote\r\nDate,Open,High,Low,Close\r\n", "ascii"},
      {"no-date.csv", "Open,High,Low,Close\n", "ascii"},
      {"sheet-no-date.csv", "sep=,\nOpen,High,Low,Close\n", "ascii"},
      {"prices.txt", "Date,Open,High,Low,Close\n", "ascii"},
  };
  TempFolder dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // dir.Write returns the written file's path, which GuessSourceFormat reads.
    EXPECT_EQ(GuessSourceFormat(dir.Write(c.file, c.firstLines)).cliName, c.type);
  }
  ASSERT_NE(FormatNamed("csv"), nullptr);
  EXPECT_EQ(FormatNamed("csv")->typeText, "Dated CSV");
}

TEST(DatedCsvType, PortfolioEntryLoadsThroughTheReaderTable) {
  ReaderRun run;
  run.dir.Write("ES.csv", kHeader + "2014-01-02,100,300,100,200\n2014-01-03,100,300,100,250\n");
  ShellState& shell = run.app.shell;
  shell.DataType = DataTypeField("Dated CSV");
  shell.DataPath = run.dir.Path();
  shell.SecurityName = "ES.csv";
  const std::string entry = PortfolioEntryFor(shell);
  // The entry is the 15-character type field, the folder, three asterisks and the file name.
  EXPECT_EQ(entry, "Dated CSV      " + run.dir.Path() + "***ES.csv");

  shell.DataType = DataTypeField("");
  shell.DataPath.clear();
  shell.SecurityName.clear();
  // Unpacking the entry restores the type field from the cleared state.
  ASSERT_TRUE(UnpackPortfolioEntry(shell, entry));
  EXPECT_EQ(shell.DataType, "Dated CSV      ");
  // LastBar 2 marks the store, so an unchanged value shows no reader ran.
  run.app.store.LastBar = 2;
  EXPECT_FALSE(CallMatchingReaders(run.app, run.ui, run.status, ReaderTests::MasterList, true).read);
  EXPECT_EQ(run.app.store.LastBar, 2);  // not a master-list type
  run.ui.messages.clear();
  CallMatchingReaders(run.app, run.ui, run.status, ReaderTests::All, true);
  // Reading through the whole table loads two bars into slots 5 and 6, with the close of 250 as
  // written.
  EXPECT_EQ(run.app.store.LastBar, 6);
  EXPECT_EQ(run.app.store.BarClose[6], 250);
  EXPECT_TRUE(run.ui.messages.empty());
}

TEST(DatedCsvType, StatusNoteLastsUntilTheNextLoad) {
  ReaderRun run;
  // 4997 rows are one more than the 4996 the store takes, so this load leaves a note. The one-bar
  // ASCII file read after it clears the note, and the status line follows the shell's note each
  // time.
  run.dir.Write("LONG.csv", kHeader + Rows(4997));
  // Four header lines, then one bar.
  run.dir.Write("SHORT.TXT", "a\r\nb\r\nc\r\nd\r\n971231,1,20,1,2\r\n");
  ShellState& shell = run.app.shell;
  shell.DataPath = run.dir.Path();
  shell.DataType = DataTypeField("Dated CSV");
  shell.SecurityName = "LONG.csv";
  CallMatchingReaders(run.app, run.ui, run.status, ReaderTests::FileList, false);
  EXPECT_EQ(shell.StatusNote, run.dir.Path() + "/LONG.csv holds 4997 bars; the most recent 4996 were loaded.");
  EXPECT_EQ(run.status.note, shell.StatusNote);
  shell.DataType = DataTypeField("ASCII       TXT");
  shell.SecurityName = "SHORT.TXT";
  CallMatchingReaders(run.app, run.ui, run.status, ReaderTests::FileList, false);
  EXPECT_EQ(shell.StatusNote, "");
  EXPECT_EQ(run.status.note, "");
}

// A .csv file naming a date column is never read as ASCII: without a close
// column it is refused with the reader's message.
TEST(DatedCsvType, CommandLineRefusesACsvFileWithoutAClose) {
  TempFolder dir;
  const std::string path = dir.Write("ADJ.csv", "Date,Open,High,Low,Adj Close\n2014-01-02,100,110,90,105\n");
  const file_reader_test::CommandResult result = RunTide98("analyze '" + path + "'");
  // The analyze command ends with status 1 and prints the warning title, a colon and the message.
  EXPECT_EQ(result.status, 1) << result.output;
  EXPECT_NE(result.output.find("Dated CSV File Warning: " + path + ": no Close column in the header\n"), std::string::npos)
      << result.output;
}

TEST(DatedCsvType, CommandLineNotesACutFileOnStandardError) {
  TempFolder dir;
  // 5010 rows exceed the store, so the load still succeeds with status 0, prints the note and
  // names the file.
  const std::string path = dir.Write("LONG.csv", kHeader + Rows(5010));
  const file_reader_test::CommandResult result = RunTide98("analyze '" + path + "'");
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find(path + " holds 5010 bars; the most recent 4996 were loaded.\n"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("LONG.csv"), std::string::npos);
}

}  // namespace
}  // namespace tide
