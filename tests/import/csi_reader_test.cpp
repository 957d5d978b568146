// CSI data files F<nnn>.DTA and their price-format codes.
#include "import/csi_reader.h"
#include "import/reader_dispatch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shell/analysis_run.h"
#include "import/csi_price_format.h"
#include "import/master_test_support.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"
#include "writers/csi_writer.h"

namespace tide {
namespace {

// Codes 0 and up divide by a power of ten: 50000 with 2 is 500. Negative codes read the last one
// or two digits as a fraction: 12308 with -2 is 123 and 8/16, and 9931 with -3 is 99 and 31/32.
TEST(CsiPriceFormat, DecimalAndFractionCodes) {
  struct Case {
    double raw, code, price;
  };
  const Case cases[] = {
      {50000, 2, 500},  {12345, 0, 12345},    {12345, 3, 12.345},  {1234, -1, 123.5},
      {12308, -2, 123.5}, {10316, -3, 103.5}, {9931, -3, 99.96875}, {10063, -4, 100.984375},
      {10001, -5, 100.0078125}, {10099, -6, 100.38671875}, {7, -2, 0.4375}, {0, -3, 0},
  };
  // Each case's raw value and code appear in the failure trace.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.raw << " code " << c.code);
    // Exact: 12308 with -2 is 123.5, never 123.500015.
    EXPECT_EQ(static_cast<float>(CsiPrice(c.raw, c.code)), static_cast<float>(c.price));
  }
}

// Only the last three digits of the number are used, with zeros padded on the left: 1234 gives
// F234.DTA.
TEST(CsiPriceFormat, FileNames) {
  EXPECT_EQ(CsiFileName(7), "F007.DTA");
  EXPECT_EQ(CsiFileName(12), "F012.DTA");
  EXPECT_EQ(CsiFileName(256), "F256.DTA");
  EXPECT_EQ(CsiFileName(1234), "F234.DTA");
}

// Writes F<nnn>.DTA and sets the shell's folder, file number and price code. The reader takes the
// divisor or fraction from that price code.
struct Load {
  TempFolder dir;
  AppState app;
  RecordingUi ui;

  Load(const std::string& bytes, double priceCode, int fileNumber = 12) {
    dir.Write(CsiFileName(fileNumber), bytes);
    app.shell.DataPath = dir.Path();
    app.shell.DataFileNumber = static_cast<std::int16_t>(fileNumber);
    app.shell.CsiPriceCode = priceCode;
  }
  ReadOutcome Read() { return ReadDataFile(app, ui, *FormatNamed("csi")); }
  const AnalysisStore& s() const { return app.store; }
};

// All bars share the date 971231. bits is the byte that carries two extra high bits for each of
// the four prices.
CsiRawBar Raw(std::uint16_t open, std::uint16_t high, std::uint16_t low, std::uint16_t close, std::uint8_t bits = 0) {
  return {971231, open, high, low, close, bits};
}

// Fields are unsigned 16-bit: 0xFFFF is 65535. Each pair of bits adds 65536 times its value. 0x40
// gives the open 01 (+65536). 0xFF gives every field 11 (+196608). 0x09 gives the low 10 (+131072)
// and the close 01 (+65536).
TEST(CsiReader, RawFieldsAreUnsignedWithTwoHighBitsEach) {
  Load load(CsiFileBytes({Raw(0xC350, 0xFFFF, 1000, 2000, 0x40),  // 0xC350 is read as -15536
                          Raw(1000, 2000, 500, 1500, 0xFF),
                          Raw(3000, 4000, 2000, 3500, 0x09)}),   // high bits 10 for the low, 01 for the close
            0);
  load.Read();
  const AnalysisStore& s = load.s();
  EXPECT_TRUE(load.ui.messages.empty());
  EXPECT_EQ(s.LastBar, 4);
  EXPECT_EQ(s.FirstBar, 2);
  EXPECT_EQ(s.BarDate[2], 971231);
  EXPECT_EQ(s.BarOpen[2], 50000 + 65536);
  EXPECT_EQ(s.BarHigh[2], 65535);
  EXPECT_EQ(s.BarLow[2], 1000);
  EXPECT_EQ(s.BarOpen[3], 1000 + 196608);
  EXPECT_EQ(s.BarHigh[3], 2000 + 196608);
  EXPECT_EQ(s.BarLow[3], 500 + 196608);
  EXPECT_EQ(s.BarClose[3], 1500 + 196608);
  EXPECT_EQ(s.BarOpen[4], 3000);
  EXPECT_EQ(s.BarHigh[4], 4000);
  EXPECT_EQ(s.BarLow[4], 2000 + 131072);
  EXPECT_EQ(s.BarClose[4], 3500 + 65536);
}

// Code 2 divides by 100: the open of 0xC350 = 50000 becomes 500. The close of 150 with bit 01
// becomes 65686. The next bar's zero close takes that 65686, adds its own bit, and gives 131222 /
// 100.
TEST(CsiReader, ZeroTakesThePreviousCorrectedPriceBeforeItsHighBits) {
  Load load(CsiFileBytes({Raw(0xC350, 60000, 100, 150, 0x01), Raw(30000, 60000, 0, 0, 0x01)}), 2);
  load.Read();
  const AnalysisStore& s = load.s();
  EXPECT_EQ(s.BarLow[3], 1);  // 100, carried over
  // The previous close already held its bit when it was carried over.
  EXPECT_EQ(s.BarClose[3], static_cast<float>((150 + 65536 + 65536) / 100.0));
  EXPECT_EQ(s.BarOpen[2], 500);
}

// Decimal codes keep the written prices to their places; the fraction codes
// down to 128ths hold quarters exactly (finer codes have numerators of more
// than the two digits the raw number keeps for them).
TEST(CsiReader, EveryPriceCodeReadsBackTheWrittenPrices) {
  // Code 0 rounds 123.5 up to 124 and 121.25 down to 121. The fraction codes expect the written
  // price unchanged.
  const SampleBars bars = {{1141230, 123.5, 125.75, 121.25, 124}, {1141231, 99.5, 101.25, 98.75, 100.5}};
  for (int code : {0, 1, 2, 3, -1, -2, -3, -4, -5}) {
    SCOPED_TRACE(code);
    // Gives 10^code for decimal codes. It is unused for fraction codes, whose expected value is
    // the price itself.
    const double places = code >= 0 ? std::pow(10.0, code) : 0;
    auto expected = [&](double price) { return static_cast<float>(code >= 0 ? std::round(price * places) / places : price); };
    Load load(CsiFileBytes(bars, code), code);
    load.Read();
    EXPECT_TRUE(load.ui.messages.empty());
    for (std::size_t k = 0; k < bars.size(); ++k) {
      const int i = 2 + static_cast<int>(k);
      EXPECT_EQ(load.s().BarDate[i], static_cast<float>(bars[k].date));
      EXPECT_EQ(load.s().BarOpen[i], expected(bars[k].open));
      EXPECT_EQ(load.s().BarHigh[i], expected(bars[k].high));
      EXPECT_EQ(load.s().BarLow[i], expected(bars[k].low));
      EXPECT_EQ(load.s().BarClose[i], expected(bars[k].close));
    }
  }
}

// The header's last record number is rounded half to even: 10.5 gives 10 and 11.5 gives 12.
// LastBar equals that number even though the file holds 12 bars.
TEST(CsiReader, HeaderRecordNumberIsRounded) {
  const std::vector<CsiRawBar> bars(12, Raw(1000, 2000, 500, 1500));
  struct Case {
    double header;
    int lastBar;
  };
  for (const Case& c : {Case{10.5, 10}, Case{11.5, 12}, Case{10.4, 10}}) {
    SCOPED_TRACE(c.header);
    Load load(CsiFileBytes(bars, c.header), 0);
    EXPECT_TRUE(load.Read().read);
    EXPECT_TRUE(load.ui.messages.empty());
    EXPECT_EQ(load.s().LastBar, c.lastBar);
  }
  // A header that names no record after itself: no bars.
  Load none(CsiFileBytes(bars, -3), 0);
  EXPECT_FALSE(none.Read().read);
  ASSERT_EQ(none.ui.messages.size(), 1u);
  EXPECT_EQ(none.ui.messages[0].text, none.dir.Path() + "/F012.DTA holds no bars");
}

// Code 2 turns the high into 9.99, which is below 10, so the rescale then multiplies it back to
// 999. The rescale comes after the format.
TEST(CsiReader, SmallPricesAreRescaledAfterTheFormat) {
  Load load(CsiFileBytes({Raw(150, 999, 100, 500)}), 2);
  load.Read();
  EXPECT_FLOAT_EQ(load.s().BarHigh[2], 999);
  EXPECT_FLOAT_EQ(load.s().BarClose[2], 500);
}

// Bars 2..300 hold the 299 records. Fast Load starts at 300 - 150 = 150, and bar 150 holds record
// 148, whose close is 1000 + 148 = 1148.
TEST(CsiReader, FastLoadReadsTheLast151Records) {
  std::vector<CsiRawBar> bars;
  for (std::uint16_t k = 0; k < 299; ++k) bars.push_back(Raw(1000, 2000, 500, static_cast<std::uint16_t>(1000 + k)));
  Load load(CsiFileBytes(bars), 0);
  load.app.settings.FastLoad = 1;
  load.Read();
  EXPECT_EQ(load.s().FirstBar, 150);
  EXPECT_EQ(load.s().BarClose[150], 1148);
  EXPECT_EQ(load.s().BarClose[300], 1298);
}

// A file shorter than its header says is read to its last whole record, and
// every bar read gets the whole treatment: unsigned fields, high bits and the
// price divisor (95.55, never 9555). The File Warning says how many bars were
// loaded; a file without a record holds no bars.
TEST(CsiReader, ShortFilesLoadTheirWholeRecords) {
  // With code 2, the closes 9555..9557 must read as 95.55..95.57.
  const std::vector<CsiRawBar> bars = {Raw(9000, 9700, 8900, 9555), Raw(9001, 9701, 8901, 9556),
                                       Raw(9002, 9702, 8902, 9557)};
  const std::string whole = CsiFileBytes(bars);
  struct Case {
    const char* name;
    std::string bytes;
    int barsRead;
    const char* message;  // after the path
  };
  const Case cases[] = {
      {"zero-length file", "", 0, " holds no bars"},
      {"header cut short", whole.substr(0, 31), 0, " holds no bars"},
      {"header claims more records than the file has", CsiFileBytes(bars, 9), 3,
       ": the header names 9 records, the file holds 4; 3 bars were loaded."},
      {"last record cut short", whole.substr(0, whole.size() - 1), 2,
       ": the header names 4 records, the file holds 3; 2 bars were loaded."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load load(c.bytes, 2);
    EXPECT_EQ(load.Read().read, c.barsRead > 0);
    ASSERT_EQ(load.ui.messages.size(), 1u);
    EXPECT_EQ(load.ui.messages[0].text, load.dir.Path() + "/F012.DTA" + c.message);
    EXPECT_EQ(load.ui.messages[0].title, "File Warning");
    EXPECT_EQ(load.ui.cursors, std::vector<Cursor>{Cursor::Arrow});
    if (c.barsRead == 0) continue;
    EXPECT_EQ(load.s().LastBar, 1 + c.barsRead);
    for (int k = 0; k < c.barsRead; ++k) EXPECT_EQ(load.s().BarClose[2 + k], static_cast<float>((9555 + k) / 100.0));
  }
}

// The number 1234 looks for F234.DTA. The trailing "/" of DataPath shows as a doubled separator in
// the first line of the message.
TEST(CsiReader, MissingFileAndLastBarAboveTheStore) {
  TempFolder dir;
  AppState app;
  RecordingUi ui;
  app.shell.DataPath = dir.Path() + "/";
  app.shell.DataFileNumber = 1234;
  EXPECT_FALSE(ReadDataFile(app, ui, *FormatNamed("csi")).read);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Could not find " + dir.Path() + "//F234.DTA in the selected directory.\n" +
                                     dir.Path() + "/F234.DTA: no such file");

  // 5100 records stop at bar 5000, each close 1500 divided by 100 for code 2.
  const std::vector<CsiRawBar> many(5100, Raw(1000, 2000, 500, 1500));
  Load load(CsiFileBytes(many), 2);
  EXPECT_TRUE(load.Read().read);
  ASSERT_EQ(load.ui.messages.size(), 1u);
  EXPECT_EQ(load.s().LastBar, 5000);
  EXPECT_EQ(load.s().BarClose[5000], 15);  // read to the store's end, and formatted
}

// The entry holds code -2 and file number 45. The file is written in lower case as f045.dta. Open
// 12308 is 123 and 8/16 = 123.5, and close 12304 is 123 and 4/16 = 123.25.
TEST(CsiReader, RunsFromAPackedPortfolioEntry) {
  TempFolder dir;
  dir.Write("f045.dta", CsiFileBytes({Raw(12308, 12400, 12200, 12304)}));
  AppState app;
  RecordingUi ui;
  RecordingViews screen;
  app.shell.PortfolioRecords = {"CSI -2       45" + dir.Path() + "***T-BONDS"};
  app.shell.PortfolioListSelected = 0;
  RunFromPortfolioList(app, ui, screen.files, screen.status);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(app.shell.DataFileNumber, 45);
  EXPECT_EQ(app.store.BarOpen[2], 123.5f);
  EXPECT_EQ(app.store.BarClose[2], 123.25f);
}

}  // namespace
}  // namespace tide
