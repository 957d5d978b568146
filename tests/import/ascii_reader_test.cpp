// The ASCII reader: layouts, Fast Load, the rescale and every failure.
#include "import/ascii_reader.h"
#include "import/reader_dispatch.h"

#include <gtest/gtest.h>

#include "support/recording_ui.h"
#include "support/temp_folder.h"

namespace tide {
namespace {

// Four header lines, which the reader skips. With them, data line i of Lines(i, ...) lands in
// store bar i, so a single data line after this header is bar 5.
const std::string kHeader = "h1\r\nh2\r\nh3\r\nh4\r\n";

// Bundles one read: the application state, a UI that records every message and cursor, and the
// outcome. Warned() is true once any message was shown, and s() is the store the file was read
// into.
struct Loaded {
  std::unique_ptr<AppState> app = std::make_unique<AppState>();
  RecordingUi ui;
  ReadOutcome outcome;
  bool Warned() const { return !ui.messages.empty(); }
  const AnalysisStore& s() const { return app->store; }
};

// Loads the bytes as SECURITY.TXT, with Fast Load as given.
std::unique_ptr<Loaded> Load(const std::string& bytes, int fastLoad = 0) {
  // One folder serves every call, and each Load rewrites the same SECURITY.TXT. Earlier results
  // stay valid because each Loaded holds its own AppState and store.
  static TempFolder folder;
  folder.Write("SECURITY.TXT", bytes);
  auto loaded = std::make_unique<Loaded>();
  loaded->app->shell.DataPath = folder.Path() + "   ";  // trailing blanks are trimmed
  loaded->app->shell.SecurityName = "SECURITY.TXT";
  loaded->app->settings.FastLoad = static_cast<std::int16_t>(fastLoad);
  // Dereferences the format straight away, so the "ascii" format must be registered.
  loaded->outcome = ReadDataFile(*loaded->app, loaded->ui, *FormatNamed("ascii"));
  return loaded;
}

// n data lines "date,open,high,low,close" with close = line number.
std::string Lines(int first, int count, const char* end = "\r\n") {
  // Each line is date 970101, open = line, high 200, low 1, close = line. For example, Lines(5, 3)
  // gives closes 5, 6 and 7, which land in bars 5..7.
  std::string text;
  for (int line = first; line < first + count; ++line)
    text += "970101," + std::to_string(line) + ",200,1," + std::to_string(line) + end;
  return text;
}

// One data line per case after kHeader, checked in bar 5. In the minus-sign case every field
// shifts: 97, 12 and 31 become date, open and high, and 100 and 110 become low and close. An open
// of 0 becomes (105.5 + 101) / 2 = 103.25. "x90" has no leading number, so it reads as 0.
TEST(AsciiReader, FieldLayouts) {
  const struct {
    const char* name;
    const char* line;
    float date, open, high, low, close;
  } cases[] = {
      {"comma separated", "971231,100,110,90,105", 971231, 100, 110, 90, 105},
      {"consecutive separators are one", "971231,,100,110,90,105", 971231, 100, 110, 90, 105},
      {"tabs and blanks", "  971231\t100 \t110\t90\t105\t1234", 971231, 100, 110, 90, 105},
      {"slashes and colons leave the date", "12/31/97,100,110,90,105", 123197, 100, 110, 90, 105},
      {"a minus sign separates", "97-12-31,100,110,90,105", 97, 12, 31, 100, 110},
      {"open 0 takes the mid-range", "971231 0 105.5 101 104", 971231, 103.25f, 105.5f, 101, 104},
      {"text in a field is its leading number", "971231,100abc,1.1E2,x90,105", 971231, 100, 110, 0, 105},
      {"a lone line feed is a separator", "971231\n100\n110\n90\n105", 971231, 100, 110, 90, 105},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto loaded = Load(kHeader + c.line + "\r\n");
    ASSERT_FALSE(loaded->Warned());
    const AnalysisStore& s = loaded->s();
    EXPECT_EQ(s.LastBar, 5);
    EXPECT_EQ(s.BarDate[5], c.date);
    EXPECT_EQ(s.BarOpen[5], c.open);
    EXPECT_EQ(s.BarHigh[5], c.high);
    EXPECT_EQ(s.BarLow[5], c.low);
    EXPECT_EQ(s.BarClose[5], c.close);
  }
}

// In the 1000-line Fast Load case the data fills bars 5..1000 and only the last 151 are kept, so
// FirstBar = 1000 - 150 = 850. With 96 data lines (bars 5..100) there are fewer than 151, so
// FirstBar stays 5. 4996 data lines reach exactly bar 5000, the store's last.
TEST(AsciiReader, BoundsAndLineEnds) {
  const struct {
    const char* name;
    std::string bytes;
    int fastLoad, firstBar, lastBar;
  } cases[] = {
      {"lone CR ends lines too", "a\rb\rc\rd\r" + Lines(5, 3, "\r"), 0, 5, 7},
      {"an empty line ends the data", kHeader + Lines(5, 3) + "\r\n" + Lines(8, 5), 0, 5, 7},
      {"fast load of 1000 lines", kHeader + Lines(5, 996), 1, 850, 1000},
      {"fast load of 100 lines", kHeader + Lines(5, 96), 1, 5, 100},
      {"the store's last bar", kHeader + Lines(5, 4996), 0, 5, 5000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto loaded = Load(c.bytes, c.fastLoad);
    ASSERT_FALSE(loaded->Warned());
    const AnalysisStore& s = loaded->s();
    EXPECT_EQ(s.FirstBar, c.firstBar);
    EXPECT_EQ(s.LastBar, c.lastBar);
    EXPECT_EQ(s.LastDataBar, c.lastBar);
    EXPECT_EQ(s.ViewEndBar, c.lastBar);
    // Skips the close check for a case whose range would be empty.
    if (c.lastBar >= c.firstBar) {
      EXPECT_EQ(s.BarClose[c.lastBar], c.lastBar);  // line i is bar i
    }
  }
}

// A last high below 10 multiplies every price of the file by 100 but leaves the date alone.
TEST(AsciiReader, RescalesSmallPricesByTheLastHighOnly) {
  auto small = Load(kHeader + "12/31/97,1.10,1.20,1.00,1.15\r\n");
  EXPECT_EQ(small->s().BarDate[5], 123197);
  // 1.2 is not exact in a float: its hundredfold is 120.00001.
  EXPECT_FLOAT_EQ(small->s().BarOpen[5], 110);
  EXPECT_FLOAT_EQ(small->s().BarHigh[5], 120);
  EXPECT_FLOAT_EQ(small->s().BarLow[5], 100);
  EXPECT_FLOAT_EQ(small->s().BarClose[5], 115);

  // The last high of 9.99 decides, so the earlier high of 60 is scaled to 6000 as well.
  auto edge = Load(kHeader + "971231,50,60,40,55\r\n971231,9,9.99,8,9\r\n");
  EXPECT_EQ(edge->s().BarHigh[5], 6000);  // an earlier large high does not matter
  EXPECT_EQ(edge->s().BarHigh[6], 999);

  // A last high of exactly 10 is not rescaled: the limit is strictly below 10.
  auto ten = Load(kHeader + "971231,9,10,8,9\r\n");
  EXPECT_EQ(ten->s().BarHigh[5], 10);
}

// Every failure shows the warning with the file and the cause on its second
// line and reads nothing: no bar of the file is to be shown.
TEST(AsciiReader, FailuresWarnWithTheCauseAndReadNothing) {
  // With CR LF missing, the file is one line and so has no data line after the header. 4 header
  // lines plus 4997 data lines make 5001 lines, while bars 5..5000 take only 4996. Past 5150 lines
  // the count is no longer given exactly.
  const struct {
    const char* name;
    std::string bytes;
    const char* line;  // the second line, after the path
  } cases[] = {
      {"four lines load no bar", "a\r\nb\r\nc\r\nd", " holds no bars"},
      {"fewer than four lines", "a\r\nb\r\nc\r\n", " holds no bars"},
      {"an empty file", "", " holds no bars"},
      {"line feeds only make one line", "a\nb\nc\nd\n971231,1,2,3,4\n", " holds no bars"},
      {"four fields", kHeader + Lines(5, 2) + "971231,1,2,3\r\n", ": line 7 has fewer than 5 fields"},
      {"four fields and a trailing blank", kHeader + "971231,1,2,3 \r\n", ": line 5 has fewer than 5 fields"},
      {"a line of blanks", kHeader + Lines(5, 1) + "     \r\n", ": line 6 has fewer than 5 fields"},
      {"a price beyond a Single", kHeader + Lines(5, 2) + "971231,1,1e308,1,2\r\n",
       ": line 7 holds a number that is not finite"},
      {"more lines than the store holds", kHeader + Lines(5, 4997), " has 5001 lines; at most 5000 can be read."},
      {"far more lines than the store holds", kHeader + Lines(5, 6000),
       " has more than 5150 lines; at most 5000 can be read."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto loaded = Load(c.bytes);
    EXPECT_FALSE(loaded->outcome.read);
    EXPECT_FALSE(loaded->outcome.cause.empty());
    ASSERT_EQ(loaded->ui.messages.size(), 1u);
    EXPECT_EQ(loaded->ui.messages[0].title, "ASCII File Warning");
    const std::string path = loaded->app->shell.DataPath + "/SECURITY.TXT";
    // First the fixed warning text, then the path, then the cause. The expected path is built from
    // DataPath exactly as Load set it.
    EXPECT_EQ(loaded->ui.messages[0].text, std::string(kAsciiWarningText) + "\n" + path + c.line);
    // The cursor ends as the arrow after the warning.
    EXPECT_EQ(loaded->ui.cursors.back(), Cursor::Arrow);
  }
}

// A file that cannot be opened gives the cause "no such file" both in the outcome and after the
// path in the message.
TEST(AsciiReader, MissingFileWarns) {
  AppState app;
  RecordingUi ui;
  app.shell.DataPath = "/nonexistent-folder";
  app.shell.SecurityName = "NONE.TXT";
  EXPECT_EQ(ReadDataFile(app, ui, *FormatNamed("ascii")).cause, "no such file");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "ASCII File Warning");
  EXPECT_EQ(ui.messages[0].text, std::string(kAsciiWarningText) + "\n/nonexistent-folder/NONE.TXT: no such file");
}

// Pins the full warning text, so any wording change fails here.
TEST(AsciiReader, WarningTextIsExact) {
  EXPECT_EQ(std::string(kAsciiWarningText),
            "There has been a problem reading your ASCII data file.  Please insure your file contains only numbers "
            "(no characters) and has at least 5 columns.  The first 5 columns must be in precisely the following "
            "order: Date, Open, High, Low, & Close.  Please insure there are no empty lines and no formatting (page "
            "breaks, etc.).");
}

}  // namespace
}  // namespace tide
