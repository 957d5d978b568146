// CompuTrac/MetaStock data files F<n>.DAT.
#include "import/computrac_reader.h"
#include "import/reader_dispatch.h"

#include <gtest/gtest.h>

#include "shell/analysis_run.h"
#include "import/master_test_support.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"
#include "writers/metastock_writer.h"

namespace tide {
namespace {

// Three bars with volumes. The second has an open of 0 to show how each record length treats it.
// The third has the seven-digit date 1141231, which is stored as given.
const SampleBars kBars = {
    {971229, 101, 105, 95, 102, 5000},
    {971230, 0, 110, 100, 108, 6000},  // open 0
    {1141231, 108.5, 112.25, 107, 111, 7000},
};

// Writes the data file and points the shell at it. ReadDataFile takes the folder, file number and
// record length from the shell.
struct Load {
  TempFolder dir;
  AppState app;
  RecordingUi ui;

  // The data file (F<fileNumber>.DAT unless named otherwise) holds bytes.
  Load(const std::string& bytes, int recordLength, int fileNumber = 7, const char* fileName = nullptr) {
    // ComputracFileName gives the F<n>.DAT name. fileName replaces it to test case-insensitive
    // lookup.
    dir.Write(fileName ? fileName : ComputracFileName(fileNumber), bytes);
    app.shell.DataPath = dir.Path();
    app.shell.DataFileNumber = static_cast<std::int16_t>(fileNumber);
    app.shell.RecordLength = static_cast<std::int16_t>(recordLength);
  }
  ReadOutcome Read() { return ReadDataFile(app, ui, *FormatNamed("computrac")); }
  const AnalysisStore& s() const { return app.store; }
};

// The file's records fill store bars 2..4. At length 20, each open is the middle of high and low:
// (105 + 95) / 2 = 100, (110 + 100) / 2 = 105, and (112.25 + 107) / 2 = 109.625 for the third bar.
TEST(ComputracReader, FieldsByRecordLength) {
  struct Case {
    int length;
    float open2, open3;  // bars 2 and 3 of the store: the file's first two bars
  };
  const Case cases[] = {
      {20, 100, 105},  // always the middle of high and low
      {24, 101, 0},    // as read, 0 included
      {28, 101, 105},  // as read, 0 replaced by the middle of high and low
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    Load load(ComputracFileBytes(kBars, c.length), c.length);
    load.Read();
    const AnalysisStore& s = load.s();
    EXPECT_TRUE(load.ui.messages.empty());
    EXPECT_EQ(s.FirstBar, 2);
    EXPECT_EQ(s.LastBar, 4);
    EXPECT_EQ(s.LastDataBar, 4);
    EXPECT_EQ(s.ViewEndBar, 4);
    EXPECT_EQ(s.BarDate[2], 971229);
    EXPECT_EQ(s.BarDate[4], 1141231);
    EXPECT_EQ(s.BarOpen[2], c.open2);
    EXPECT_EQ(s.BarOpen[3], c.open3);
    EXPECT_EQ(s.BarOpen[4], c.length == 20 ? 109.625f : 108.5f);
    EXPECT_EQ(s.BarHigh[4], 112.25f);
    EXPECT_EQ(s.BarLow[4], 107);
    EXPECT_EQ(s.BarClose[4], 111);
  }
}

// Both file bars get prices below 10, so all of them are scaled by 100: the high of 9.99 becomes
// 999 and the close of 1.25 becomes 125.
TEST(ComputracReader, SmallPricesAreRescaledFromFirstBar) {
  const SampleBars small = {{971229, 1.5, 2, 1, 1.25}, {971230, 5, 9.99f, 4, 6}};
  Load load(ComputracFileBytes(small, 28), 28);
  load.app.store.BarClose[1] = 3;  // below FirstBar: not the file's, not rescaled
  load.Read();
  EXPECT_FLOAT_EQ(load.s().BarHigh[3], 999);
  EXPECT_EQ(load.s().BarClose[2], 125);
  EXPECT_EQ(load.s().BarClose[1], 3);
}

// 299 records fill bars 2..300, since record k goes to bar k + 2. Fast Load keeps the last 151, so
// FirstBar = 300 - 150 = 150, and bar 150 holds record 148 with close 110 + 148. Bar 149 keeps its
// -1, so nothing is written below FirstBar.
TEST(ComputracReader, FastLoadReadsTheLast151Records) {
  SampleBars bars;
  for (int k = 0; k < 299; ++k) bars.push_back({980101 + k, 100.0 + k, 120.0 + k, 90.0 + k, 110.0 + k});
  Load load(ComputracFileBytes(bars, 28), 28);
  load.app.settings.FastLoad = 1;
  load.app.store.BarClose[149] = -1;
  load.Read();
  EXPECT_EQ(load.s().LastBar, 300);
  EXPECT_EQ(load.s().FirstBar, 150);
  EXPECT_EQ(load.s().BarClose[150], 110 + 148);
  EXPECT_EQ(load.s().BarClose[149], -1);

  // 99 records are fewer than 151, so Fast Load starts at bar 2 as usual.
  Load shortFile(ComputracFileBytes(SampleBars(bars.begin(), bars.begin() + 99), 28), 28);
  shortFile.app.settings.FastLoad = 1;
  shortFile.Read();
  EXPECT_EQ(shortFile.s().FirstBar, 2);
  EXPECT_EQ(shortFile.s().BarClose[2], 110);
}

// The file is written with 28-byte records, but the shell claims 32, 0 or 21. Each claim brings
// one beep, one message and a single arrow cursor, and bar 2 keeps its 55, so the store is
// untouched.
TEST(ComputracReader, InvalidRecordLengthBeepsAndReadsNothing) {
  for (int length : {32, 0, 21}) {
    SCOPED_TRACE(length);
    Load load(ComputracFileBytes(kBars, 28), 28);
    load.app.shell.RecordLength = static_cast<std::int16_t>(length);
    load.app.store.BarClose[2] = 55;
    EXPECT_FALSE(load.Read().read);
    EXPECT_EQ(load.ui.beeps, 1);
    ASSERT_EQ(load.ui.messages.size(), 1u);
    EXPECT_EQ(load.ui.messages[0].text, "File does not have a valid daily file format.\n" + load.dir.Path() +
                                            "/F7.DAT: records of " + std::to_string(length) +
                                            " bytes; a daily file has records of 20, 24 or 28 bytes");
    EXPECT_EQ(load.ui.messages[0].title, "Valid File Warning");
    EXPECT_EQ(load.ui.cursors, std::vector<Cursor>{Cursor::Arrow});
    EXPECT_EQ(load.s().BarClose[2], 55);
  }
}

// A file shorter than its header says is read to its last whole record, every
// bar with the whole treatment (here the rescale of a last high below 10),
// and the Data Path Warning says how many bars were loaded; a file without a
// record holds no bars.
TEST(ComputracReader, ShortFilesLoadTheirWholeRecords) {
  // Every high is below 10, so each close read is expected as close * 100. The record length is
  // 24.
  const SampleBars small = {{971229, 1, 2, 0.5f, 1.5f}, {971230, 1, 3, 0.5f, 2.5f}, {971231, 1, 4, 0.5f, 3.5f}};
  const std::string whole = ComputracFileBytes(small, 24);
  struct Case {
    const char* name;
    std::string bytes;
    int barsRead;  // bars 2 .. 1 + barsRead hold the file's bars
    const char* message;  // after the path
  };
  // The 19-byte file is shorter than one 24-byte header record. The file "holds 4" with 3 bars, so
  // the header record is counted among the records.
  const Case cases[] = {
      {"zero-length file", "", 0, " holds no bars"},
      {"header cut short", whole.substr(0, 19), 0, " holds no bars"},
      {"header claims more records than the file has", ComputracFileBytes(small, 24, 9), 3,
       ": the header names 9 records, the file holds 4; 3 bars were loaded."},
      {"last record cut short", whole.substr(0, whole.size() - 1), 2,
       ": the header names 4 records, the file holds 3; 2 bars were loaded."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load load(c.bytes, 24);
    // Marks bar 4 so that a cut-short third record can be seen to leave it untouched.
    load.app.store.BarClose[4] = -1;
    EXPECT_EQ(load.Read().read, c.barsRead > 0);
    ASSERT_EQ(load.ui.messages.size(), 1u);
    EXPECT_EQ(load.ui.messages[0].text, load.dir.Path() + "/F7.DAT" + c.message);
    EXPECT_EQ(load.ui.messages[0].title, "Data Path Warning");
    EXPECT_EQ(load.ui.cursors, std::vector<Cursor>{Cursor::Arrow});
    EXPECT_EQ(load.ui.beeps, 0);
    if (c.barsRead == 0) continue;
    EXPECT_EQ(load.s().LastBar, 1 + c.barsRead);
    EXPECT_EQ(load.s().ViewEndBar, 1 + c.barsRead);
    for (int k = 0; k < c.barsRead; ++k)
      EXPECT_EQ(load.s().BarClose[2 + k], small[static_cast<std::size_t>(k)].close * 100);
    // After 3 bars, bar 5 holds the store's initial 0. After 2 bars, bar 4 keeps its -1, because
    // the partial record wrote nothing.
    EXPECT_EQ(load.s().BarClose[2 + c.barsRead], c.barsRead == 3 ? 0 : -1);  // no bar beyond the last whole record
  }
}

TEST(ComputracReader, MissingFileNamesThePathWithOneSeparator) {
  TempFolder dir;
  AppState app;
  RecordingUi ui;
  // DataPath ends in a separator and blanks, which shows how the two message lines build the path
  // differently.
  app.shell.DataPath = dir.Path() + "/  ";
  app.shell.DataFileNumber = 12;
  app.shell.RecordLength = 28;
  EXPECT_FALSE(ReadDataFile(app, ui, *FormatNamed("computrac")).read);
  ASSERT_EQ(ui.messages.size(), 1u);
  // The path is trimmed; the "/" before the F is always written.
  EXPECT_EQ(ui.messages[0].text, "Could not find " + dir.Path() + "//F12.DAT in the selected directory.\n" +
                                     dir.Path() + "/F12.DAT: no such file");
}

// The store ends at bar 5000, so bars 2..5000 take the first 4999 records and bar 5000 holds
// record 4998. The read still succeeds, with one Data Path Warning.
TEST(ComputracReader, LastBarAboveTheStoreStopsAtBar5000) {
  SampleBars bars;
  for (int k = 0; k < 5100; ++k) bars.push_back({980101, 100, 120, 90, 110.0 + k % 7});
  Load load(ComputracFileBytes(bars, 28), 28);
  EXPECT_TRUE(load.Read().read);
  ASSERT_EQ(load.ui.messages.size(), 1u);
  EXPECT_EQ(load.ui.messages[0].title, "Data Path Warning");
  EXPECT_EQ(load.s().LastBar, 5000);
  EXPECT_EQ(load.s().BarClose[5000], 110 + 4998 % 7);

  // With Fast Load, the last 151 bars up to the store's end.
  Load fast(ComputracFileBytes(bars, 28), 28);
  // With Fast Load the last bar is still 5000, so FirstBar = 5000 - 150 = 4850.
  fast.app.settings.FastLoad = 1;
  EXPECT_TRUE(fast.Read().read);
  EXPECT_EQ(fast.ui.messages.size(), 1u);
  EXPECT_EQ(fast.s().FirstBar, 4850);
}

// A header of -5, 0 or 1 as its record count names no data record. Bar 2 keeps its 55.
TEST(ComputracReader, NegativeOrTinyHeaderHoldsNoBars) {
  for (int last : {-5, 0, 1}) {
    SCOPED_TRACE(last);
    Load load(ComputracFileBytes(kBars, 28, last), 28);
    load.app.store.BarClose[2] = 55;
    EXPECT_FALSE(load.Read().read);
    ASSERT_EQ(load.ui.messages.size(), 1u);
    EXPECT_EQ(load.ui.messages[0].text, load.dir.Path() + "/F7.DAT holds no bars");
    EXPECT_EQ(load.s().BarClose[2], 55);
  }
}

// The file is written in lower case as f41.dat while the reader asks for F41.DAT.
TEST(ComputracReader, FindsTheDataFileWhateverTheCaseOnDisk) {
  Load load(ComputracFileBytes(kBars, 28), 28, 41, "f41.dat");
  load.Read();
  EXPECT_TRUE(load.ui.messages.empty());
  EXPECT_EQ(load.s().BarClose[4], 111);
}

// The master-list run and a packed portfolio entry both reach this reader.
TEST(ComputracReader, RunsFromTheMasterListAndThePortfolio) {
  TempFolder dir;
  dir.Write("F17.DAT", ComputracFileBytes(kBars, 24));
  AppState app;
  RecordingUi ui;
  RecordingViews screen;
  // The MetaStock data type sends the master-list run to this reader.
  app.shell.DataType = DataTypeField("MetaStock");
  app.shell.DataPath = dir.Path();
  app.shell.DataFileNumber = 17;
  app.shell.RecordLength = 24;
  RunFromMasterList(app, ui, screen.files, screen.status);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(app.store.BarClose[4], 111);

  AppState portfolio;
  RecordingUi portfolioUi;
  RecordingViews portfolioScreen;
  // The packed entry carries the format, a record length of 24 and file number 17 ahead of the
  // path. The name follows "***". The run copies the record length into the shell.
  portfolio.shell.PortfolioRecords = {"CompuTrac 24 17" + dir.Path() + "***NAME"};
  portfolio.shell.PortfolioListSelected = 0;
  RunFromPortfolioList(portfolio, portfolioUi, portfolioScreen.files, portfolioScreen.status);
  EXPECT_TRUE(portfolioUi.messages.empty());
  EXPECT_EQ(portfolio.shell.RecordLength, 24);
  EXPECT_EQ(portfolio.store.BarOpen[3], 0);  // a 24-byte record keeps its open of 0
  EXPECT_EQ(portfolio.store.LastBar, 4);
}

}  // namespace
}  // namespace tide
