// tide98 analyze: one line per source, the export of the last, the exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/command_line.h"
#include "cli/command_outcome.h"
#include "engine/number_text.h"
#include "io/file_bytes.h"
#include "support/temp_folder.h"
#include "writers/ascii_writer.h"
#include "writers/sample_series.h"

namespace tide {
namespace {

// Splits captured output at each newline. The newline is dropped and a final newline adds no empty
// entry, so the size equals the number of printed lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A.TXT with 300 bars and B.PRN with 200 bars are analysed in one run. Each gets its own line, and
// only the last source, B, is exported.
TEST(AnalyzeCommand, LinePerSourceAndExportOfTheLast) {
  TempFolder folder;
  const std::string a = folder.Write("A.TXT", AsciiFileText(CycleBars(300, 20, 5), "A"));
  const std::string b = folder.Write("B.PRN", AsciiFileText(TrendCycleBars(200, 24, 0.1), "B"));
  const std::string csv = folder.File("out.csv");
  const Outcome run = Command({"analyze", "--csv", csv, a, b});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  // Each source line begins with four spaces and then the file name padded to 18 columns, which is
  // 22 characters in all.
  EXPECT_EQ(lines[0].substr(0, 22), "    A.TXT             ");
  EXPECT_EQ(lines[1].substr(0, 22), "    B.PRN             ");
  EXPECT_GT(lines[0].size(), 104u);  // the summary line, a blank, the stop
  const std::optional<std::string> exported = ReadFileBytes(csv);
  ASSERT_TRUE(exported.has_value());
  // The export has exactly one line more than B has bars, and none of A's 300 bars appear in it.
  EXPECT_EQ(std::count(exported->begin(), exported->end(), '\n'), 1 + 200);  // B's bars 5..204
}

// A 400-bar file under --fast exports one extra line plus 151 rows, so only the last 151 bars are
// analysed however long the file is.
TEST(AnalyzeCommand, FastLoadAnalysesTheLast151Bars) {
  TempFolder folder;
  const std::string a = folder.Write("A.TXT", AsciiFileText(CycleBars(400, 20, 5), "A"));
  const std::string csv = folder.File("out.csv");
  ASSERT_EQ(Command({"analyze", "--fast", "--csv", csv, a}).status, 0);
  const std::string exported = ReadFileBytes(csv).value_or("");
  EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'), 1 + 151);
}

// A two-line file holding no bars makes the run exit 1. The good file after it is still analysed,
// and both sources get their line.
TEST(AnalyzeCommand, ARejectedFileStillGetsItsLineAndFails) {
  TempFolder folder;
  const std::string bad = folder.Write("BAD.TXT", "only\r\ntwo lines\r\n");
  const std::string good = folder.Write("GOOD.TXT", AsciiFileText(CycleBars(100, 20, 5), "G"));
  const Outcome run = Command({"analyze", bad, good});
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(Lines(run.out).size(), 2u);
  // Never another security's numbers under its name.
  EXPECT_EQ(Lines(run.out)[0], "    BAD.TXT           not read: the file holds no bars");
  // rfind from position 0 can only match at the start, so this checks that standard error begins
  // with the warning.
  EXPECT_EQ(run.err.rfind("ASCII File Warning: There has been a problem", 0), 0u);
}

// A missing SOURCE of any type names the file and says so; its line says it
// was not read, and nothing is exported for it.
TEST(AnalyzeCommand, AMissingSourceIsNotReadWhateverItsType) {
  TempFolder folder;
  const std::string good = folder.Write("GOOD.TXT", AsciiFileText(CycleBars(100, 20, 5), "G"));
  // Each extension is tried so that every source type, not only ASCII text, reports a missing file
  // the same way.
  for (const char* name : {"NONE.TXT", "NONE.D", "NONE.DCH", "NONE.TTD", "NONE.NDX"}) {
    SCOPED_TRACE(name);
    const std::string csv = folder.File("out.csv");
    const Outcome run = Command({"analyze", "--csv", csv, good, folder.File(name)});
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    // The name is padded with 18 spaces and cut back to 18 columns, the same fixed width as every
    // source line; "NONE.D" becomes "NONE.D" followed by 12 spaces.
    EXPECT_EQ(lines[1], "    " + (name + std::string(18, ' ')).substr(0, 18) + "not read: no such file");
    EXPECT_NE(run.err.find(folder.File(name) + ": no such file"), std::string::npos) << run.err;
    EXPECT_FALSE(ReadFileBytes(csv).has_value());  // the last SOURCE was not read: no export of another
  }
}

// The folder "missing" is never created, so the export cannot be written and the run exits 1 even
// though the analysis itself succeeded.
TEST(AnalyzeCommand, AnExportThatCannotBeWrittenFails) {
  TempFolder folder;
  const std::string a = folder.Write("A.TXT", AsciiFileText(CycleBars(100, 20, 5), "A"));
  const Outcome run = Command({"analyze", "--csv", folder.File("missing/out.csv"), a});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Export File Warning: "), std::string::npos);
}

TEST(AnalyzeCommand, UsageAndVersion) {
  EXPECT_EQ(Command({"--version"}).out, std::string("tide98 ") + TIDE_VERSION + "\n");
  EXPECT_EQ(Command({"--help"}).status, 0);
  // Usage errors exit 2: no source, an unknown option, an unknown --type name, or no arguments at
  // all.
  EXPECT_EQ(Command({"analyze"}).status, 2);
  EXPECT_EQ(Command({"analyze", "--bogus", "x"}).status, 2);
  EXPECT_EQ(Command({"analyze", "--type", "nonsense", "x"}).status, 2);
  EXPECT_EQ(Command({}).status, 2);
}

TEST(CommandLine, NoArgumentsOrOnlyAHomeFolderStartTheDesktopProgram) {
  struct Case {
    std::vector<std::string> args;
    bool desktop;
    const char* home;
  };
  // Only an empty list or --home with its value asks for the desktop. --home without a value, or
  // any command word before or after it, means a command line, and home then stays empty.
  const Case cases[] = {
      {{}, true, ""},
      {{"--home", "/tmp/h"}, true, "/tmp/h"},
      {{"--home"}, false, ""},
      {{"summary", "--home", "/tmp/h"}, false, ""},
      {{"--home", "/tmp/h", "analyze"}, false, ""},
  };
  for (const Case& c : cases) {
    std::string home;
    EXPECT_EQ(DesktopRequested(c.args, home), c.desktop);
    EXPECT_EQ(home, c.home);
  }
}

}  // namespace
}  // namespace tide
