// CompuTrac/MetaStock data files F<n>.DAT.
#include "import/computrac_reader.h"

#include <gtest/gtest.h>

#include "app/analysis_run.h"
#include "import/master_test_support.h"
#include "support/recording_ui.h"
#include "writers/metastock_writer.h"

namespace tide {
namespace {

const SampleBars kBars = {
    {971229, 101, 105, 95, 102, 5000},
    {971230, 0, 110, 100, 108, 6000},  // open 0
    {1141231, 108.5, 112.25, 107, 111, 7000},
};

struct Load {
  TempFolder dir;
  AppState app;
  RecordingUi ui;

  // The data file (F<fileNumber>.DAT unless named otherwise) holds bytes.
  Load(const std::string& bytes, int recordLength, int fileNumber = 7, const char* fileName = nullptr) {
    dir.Write(fileName ? fileName : ComputracFileName(fileNumber), bytes);
    app.shell.DataPath = dir.Path();
    app.shell.DataFileNumber = static_cast<std::int16_t>(fileNumber);
    app.shell.RecordLength = static_cast<std::int16_t>(recordLength);
  }
  void Read() { ReadComputracFile(app, ui); }
  const AnalysisStore& s() const { return app.store; }
};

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

TEST(ComputracReader, SmallPricesAreRescaledFromFirstBar) {
  const SampleBars small = {{971229, 1.5, 2, 1, 1.25}, {971230, 5, 9.99f, 4, 6}};
  Load load(ComputracFileBytes(small, 28), 28);
  load.app.store.BarClose[1] = 3;  // below FirstBar: not the file's, not rescaled
  load.Read();
  EXPECT_FLOAT_EQ(load.s().BarHigh[3], 999);
  EXPECT_EQ(load.s().BarClose[2], 125);
  EXPECT_EQ(load.s().BarClose[1], 3);
}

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

  Load shortFile(ComputracFileBytes(SampleBars(bars.begin(), bars.begin() + 99), 28), 28);
  shortFile.app.settings.FastLoad = 1;
  shortFile.Read();
  EXPECT_EQ(shortFile.s().FirstBar, 2);
  EXPECT_EQ(shortFile.s().BarClose[2], 110);
}

TEST(ComputracReader, InvalidRecordLengthBeepsAndKeepsTheBars) {
  for (int length : {32, 0, 21}) {
    SCOPED_TRACE(length);
    Load load(ComputracFileBytes(kBars, 28), 28);
    load.app.shell.RecordLength = static_cast<std::int16_t>(length);
    load.app.store.BarClose[2] = 55;
    load.Read();
    EXPECT_EQ(load.ui.beeps, 1);
    ASSERT_EQ(load.ui.messages.size(), 1u);
    EXPECT_EQ(load.ui.messages[0].text, "File does not have a valid daily file format.");
    EXPECT_EQ(load.ui.messages[0].title, "Valid File Warning");
    EXPECT_EQ(load.ui.cursors, std::vector<Cursor>{Cursor::Arrow});
    EXPECT_EQ(load.s().LastBar, 4);  // the header was read first
    EXPECT_EQ(load.s().FirstBar, 2);
    EXPECT_EQ(load.s().BarClose[2], 55);
  }
}

// Every file the reader cannot read whole ends in the Data Path Warning; the
// bars before the failure stay, and nothing is rescaled.
TEST(ComputracReader, UnreadableFilesWarnAndKeepTheBarsRead) {
  const SampleBars small = {{971229, 1, 2, 0.5f, 1.5f}, {971230, 1, 3, 0.5f, 2.5f}, {971231, 1, 4, 0.5f, 3.5f}};
  const std::string whole = ComputracFileBytes(small, 24);
  struct Case {
    const char* name;
    std::string bytes;
    int barsRead;  // bars 2 .. 1 + barsRead hold the file's bars
  };
  const Case cases[] = {
      {"zero-length file", "", 0},
      {"header cut short", whole.substr(0, 19), 0},
      {"header claims more records than the file has", ComputracFileBytes(small, 24, 9), 3},
      {"last record cut short", whole.substr(0, whole.size() - 1), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load load(c.bytes, 24);
    load.Read();
    ASSERT_EQ(load.ui.messages.size(), 1u);
    EXPECT_EQ(load.ui.messages[0].text, "Could not find " + load.dir.Path() + "/F7.DAT in the selected directory.");
    EXPECT_EQ(load.ui.messages[0].title, "Data Path Warning");
    EXPECT_EQ(load.ui.cursors, std::vector<Cursor>{Cursor::Arrow});
    EXPECT_EQ(load.ui.beeps, 0);
    for (int k = 0; k < c.barsRead; ++k) EXPECT_EQ(load.s().BarClose[2 + k], small[static_cast<std::size_t>(k)].close);
  }
}

TEST(ComputracReader, MissingFileNamesThePathWithOneSeparator) {
  TempFolder dir;
  AppState app;
  RecordingUi ui;
  app.shell.DataPath = dir.Path() + "/  ";
  app.shell.DataFileNumber = 12;
  app.shell.RecordLength = 28;
  ReadComputracFile(app, ui);
  ASSERT_EQ(ui.messages.size(), 1u);
  // The path is trimmed; the "/" before the F is always written.
  EXPECT_EQ(ui.messages[0].text, "Could not find " + dir.Path() + "//F12.DAT in the selected directory.");
}

TEST(ComputracReader, LastBarAboveTheStoreStopsAtBar5001) {
  SampleBars bars;
  for (int k = 0; k < 5100; ++k) bars.push_back({980101, 100, 120, 90, 110.0 + k % 7});
  Load load(ComputracFileBytes(bars, 28), 28);
  load.Read();
  ASSERT_EQ(load.ui.messages.size(), 1u);
  EXPECT_EQ(load.ui.messages[0].title, "Data Path Warning");
  EXPECT_EQ(load.s().BarClose[5000], 110 + 4998 % 7);

  // With Fast Load, the first bar itself lies beyond the store.
  Load fast(ComputracFileBytes(bars, 28), 28);
  fast.app.settings.FastLoad = 1;
  fast.Read();
  EXPECT_EQ(fast.ui.messages.size(), 1u);
}

TEST(ComputracReader, NegativeOrTinyHeaderLoadsNothing) {
  for (int last : {-5, 0, 1}) {
    SCOPED_TRACE(last);
    Load load(ComputracFileBytes(kBars, 28, last), 28);
    load.app.store.BarClose[2] = 55;
    load.Read();
    EXPECT_TRUE(load.ui.messages.empty());
    EXPECT_EQ(load.s().LastBar, last);
    EXPECT_EQ(load.s().BarClose[2], 55);
  }
}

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
  app.shell.DataType = DataTypeField("MetaStock");
  app.shell.DataPath = dir.Path();
  app.shell.DataFileNumber = 17;
  app.shell.RecordLength = 24;
  RunFromMasterList(app, ui);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(app.store.BarClose[4], 111);

  AppState portfolio;
  RecordingUi portfolioUi;
  portfolio.shell.PortfolioRecords = {"CompuTrac 24 17" + dir.Path() + "***NAME"};
  portfolio.shell.PortfolioListSelected = 0;
  RunFromPortfolioList(portfolio, portfolioUi);
  EXPECT_TRUE(portfolioUi.messages.empty());
  EXPECT_EQ(portfolio.shell.RecordLength, 24);
  EXPECT_EQ(portfolio.store.BarOpen[3], 0);  // a 24-byte record keeps its open of 0
  EXPECT_EQ(portfolio.store.LastBar, 4);
}

}  // namespace
}  // namespace tide
