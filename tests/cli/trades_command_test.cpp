// tide98 trades: the trade list and figures of the last source, the
// comma-separated list, and the exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "cli/command_outcome.h"
#include "io/file_bytes.h"
#include "support/temp_folder.h"
#include "writers/ascii_writer.h"
#include "writers/sample_series.h"

namespace tide {
namespace {

const std::string kSamples = TIDE_SOURCE_DIR "/data/samples/ascii/";

std::size_t LineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// The list of the long sample, kept: every entry, exit and profit the
// simulation gives it, in the export's number text.
TEST(TradesCommand, TheLongSamplesListAsKept) {
  TempFolder folder;
  const std::string csv = folder.File("trades.csv");
  const Outcome run = Command({"trades", "--csv", csv, kSamples + "LONG4999.TXT"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadFileBytes(csv), ReadFileBytes(TIDE_SOURCE_DIR "/tests/cli/golden/long4999_trades.csv"));
  // The table has a line per trade of the list, then the eleven figures.
  const std::size_t trades = LineCount(ReadFileBytes(csv).value_or("")) - 1;
  EXPECT_EQ(LineCount(run.out), 2 + 1 + trades + 1 + 11);
  EXPECT_NE(run.out.find("Trades of LONG4999.TXT: the stop-and-reverse simulation on past data, before costs\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("   1050216  Long        1242.38        open     1244.07        1.69    -2691.65\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("Winners                             73 (28.1%)\n"), std::string::npos);
}

// Through the program itself: "-" is its standard output.
TEST(TradesCommand, AListToStandardOutputIsPrintedAlone) {
  TempFolder folder;
  const std::string out = folder.File("out");
  const std::string line =
      "'" + std::string(TIDE_BINARY) + "' trades --csv - '" + kSamples + "CYCLE20.TXT' >'" + out + "'";
  ASSERT_EQ(std::system(line.c_str()), 0);
  const std::string printed = ReadFileBytes(out).value_or("");
  ASSERT_GT(printed.size(), 56u + 49u);
  EXPECT_EQ(printed.substr(0, 56), "Entry Date,Side,Entry,Exit Date,Exit,Profit,Cum Profit\r\n");
  // The open trade: no exit date, marked to the last close.
  EXPECT_EQ(printed.substr(printed.size() - 49), "960705,Short,94.68889,,98.85,-4.16111,-126.6833\r\n");
}

TEST(TradesCommand, TheTradesAreTheLastSources) {
  TempFolder folder;
  const std::string a = folder.Write("A.TXT", AsciiFileText(CycleBars(300, 20, 5), "A"));
  const std::string few = folder.Write("FEW.TXT", AsciiFileText(CycleBars(25, 20, 5), "F"));
  const std::string csv = folder.File("out.csv");

  // Fewer bars than the simulation needs: no trade, said so, the header alone.
  const Outcome none = Command({"trades", "--csv", csv, a, few});
  EXPECT_EQ(none.status, 0);
  EXPECT_NE(none.out.find("Trades of FEW.TXT"), std::string::npos);
  EXPECT_NE(none.out.find("None: the simulation starts on the 31st bar analysed, and 25 were analysed.\n"),
            std::string::npos);
  EXPECT_EQ(ReadFileBytes(csv), "Entry Date,Side,Entry,Exit Date,Exit,Profit,Cum Profit\r\n");

  // A last source not read: never another security's trades under its name.
  const std::string bad = folder.Write("BAD.TXT", "only\r\ntwo lines\r\n");
  const Outcome failed = Command({"trades", "--csv", csv, a, bad});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.out, "");
  EXPECT_NE(failed.err.find("tide98: no trades: BAD.TXT was not read: the file holds no bars"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(csv), "Entry Date,Side,Entry,Exit Date,Exit,Profit,Cum Profit\r\n");
}

TEST(TradesCommand, UsageErrorsExit2) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"trades"}, {"trades", "--bar", "3", kSamples + "CYCLE20.TXT"}, {"trades", "--type", "NOPE", "X.TXT"},
           {"trades", "--csv", kSamples + "CYCLE20.TXT", kSamples + "CYCLE20.TXT"}}) {
    const Outcome run = Command(args);
    EXPECT_EQ(run.status, 2) << args.back();
    EXPECT_EQ(run.out, "") << args.back();
  }
  EXPECT_EQ(Command({"trades", "--help"}).status, 0);
}

}  // namespace
}  // namespace tide
