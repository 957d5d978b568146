// tide98 portfolio and tide98 summary, run as the built program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sys/wait.h>

#include "import/master_test_support.h"
#include "shell/settings_file.h"
#include "io/file_bytes.h"
#include "portfolio/portfolio_file.h"
#include "portfolio/portfolio_summary.h"
#include "support/recording_printer.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"
#include "writers/ascii_writer.h"

namespace tide {
namespace {

// Holds what one run of the program left behind: its exit status, and the full text it wrote to
// standard output and to standard error.
struct Result {
  int status;
  std::string out, err;
};

// Runs the program with arguments (already quoted where needed) from folder.
Result RunTide(const TempFolder& dir, const std::string& folder, const std::string& arguments) {
  // Only the folder, the binary and the two capture files are quoted here, so callers must quote
  // their own paths. Output goes to files in the temporary folder so it can be read back after the
  // shell returns.
  const std::string command = "cd '" + folder + "' && '" + TIDE_BINARY + "' " + arguments + " >'" +
                              dir.File("out") + "' 2>'" + dir.File("err") + "'";
  // std::system returns a wait status, not the exit code. A run that did not exit normally, such
  // as one ended by a signal, is reported as -1. A capture file that cannot be read counts as
  // empty text.
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFileBytes(dir.File("out")).value_or(""),
          ReadFileBytes(dir.File("err")).value_or("")};
}

// The prices follow a sine of period 18 and amplitude 5 around 50, drifting up by 0.05 per bar.
// The dates use months of 28 days: k = 0 gives 990101, k = 27 gives 990128 and k = 28 gives
// 990201.
SampleBars Bars(int count) {
  SampleBars bars;
  for (int k = 0; k < count; ++k) {
    const double mid = 50 + 5 * std::sin(2 * 3.14159 * k / 18) + 0.05 * k;
    bars.push_back({990000 + 100 * (k / 28 + 1) + k % 28 + 1, mid, mid + 1, mid - 1, mid + 0.25});
  }
  return bars;
}

// Each fixture gets its own temporary folder. The data folder is created here, but the home folder
// is not, so the program itself must create it.
struct CommandFixture {
  TempFolder dir;
  std::string home, data;

  CommandFixture() : home(dir.File("home")), data(dir.File("data")) {
    std::filesystem::create_directories(data);
    // The three file names mix upper and lower case, so the sort test can show in which order
    // cases are placed.
    for (const char* name : {"a.txt", "C.TXT", "B.TXT"}) dir.Write(std::string("data/") + name, AsciiFileText(Bars(120), name));
  }
  // The "<missing>" marker lets a test tell a file that was never written apart from one that
  // exists but is empty.
  std::string Portfolio() const { return ReadFileBytes(home + "/Portfolo.DAT").value_or("<missing>"); }
  std::string Entry(const std::string& name) const { return "ASCII       TXT" + data + "/***" + name + "\r\n"; }
};

TEST(PortfolioCommandLine, AddsListsSortsAndDeletes) {
  CommandFixture f;
  // A relative SOURCE is stored with its full directory.
  Result r = RunTide(f.dir, f.data, "portfolio add --home '" + f.home + "' a.txt C.TXT '" + f.data + "/B.TXT'");
  ASSERT_EQ(r.status, 0) << r.err;
  // The entries keep the order given on the command line. The relative names and the absolute path
  // to B.TXT produce records of the same form.
  EXPECT_EQ(f.Portfolio(), f.Entry("a.txt") + f.Entry("C.TXT") + f.Entry("B.TXT"));

  // This run starts from a folder other than data, so the result cannot depend on the working
  // folder. The expected order B, C, a is byte order, in which upper case comes before lower case.
  r = RunTide(f.dir, f.dir.Path(), "portfolio sort --home '" + f.home + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(f.Portfolio(), f.Entry("B.TXT") + f.Entry("C.TXT") + f.Entry("a.txt"));

  // Entries are numbered from 1, so this removes B.TXT, the first entry after sorting.
  r = RunTide(f.dir, f.dir.Path(), "portfolio delete --home '" + f.home + "' 1");
  ASSERT_EQ(r.status, 0) << r.err;
  r = RunTide(f.dir, f.dir.Path(), "portfolio list --home '" + f.home + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  // The list prints the number, name, type text and folder, with a trailing slash, separated by
  // tabs.
  EXPECT_EQ(r.out, "1\tC.TXT\tASCII       TXT\t" + f.data + "/\n2\ta.txt\tASCII       TXT\t" + f.data + "/\n");
}

TEST(PortfolioCommandLine, RefusalsGoToStandardErrorAndLeaveTheFile) {
  CommandFixture f;
  // One entry is enough to make "delete 2" refer to an entry that does not exist.
  ASSERT_EQ(RunTide(f.dir, f.data, "portfolio add --home '" + f.home + "' a.txt").status, 0);
  const std::string before = f.Portfolio();
  struct Case {
    const char* name;
    std::string arguments;
    int status;
    std::string err;  // a part of standard error
  };
  // Status 1 is used for refusals of a well-formed request, and status 2 for arguments the command
  // cannot parse.
  const Case cases[] = {
      {"no such entry", "delete 2", 1, "Portfolio File Deletion Error: No file was selected for deletion.\n"},
      {"a directory names no file", "add '" + f.data + "/'", 1,
       "Portfolio File Addition Error: No file was selected for addition to Portfolio.\n"},
      {"a missing file", "add '" + f.data + "/NONE.TXT'", 1, "no such file"},
      {"not a number", "delete x", 2, "is not an entry number"},
      {"unknown action", "shuffle", 2, "unknown portfolio action"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = RunTide(f.dir, f.dir.Path(), "portfolio " + c.arguments + " --home '" + f.home + "'");
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    // After each refusal, including one that ends in a usage error, the portfolio file must be
    // unchanged byte for byte.
    EXPECT_EQ(f.Portfolio(), before);
  }
}

// The lines of the home folder's portfolio page as this process prints them.
std::vector<std::string> SummaryLines(const std::string& home, std::int16_t fastLoad) {
  // The portfolio is built in this process from the same home folder the command reads. The
  // portfolio must be loaded before the summary is printed; otherwise the summary would see no
  // entries.
  AppState app;
  app.shell.HomeFolder = home;
  app.settings.FastLoad = fastLoad;
  RecordingUi ui;
  RecordingViews screen;
  RecordingPrinter printer;
  LoadPortfolio(app, ui, screen.files);
  PrintPortfolioSummary(app, ui, screen.files, screen.status, printer);
  return printer.lines;
}

// Joining the lines with newlines reproduces the form in which the command writes them to standard
// output.
std::string SummaryPage(const std::string& home, std::int16_t fastLoad) {
  std::string page;
  for (const std::string& line : SummaryLines(home, fastLoad)) page += line + "\n";
  return page;
}

TEST(SummaryCommandLine, WritesThePrintersLinesToStandardOutput) {
  CommandFixture f;
  ASSERT_EQ(RunTide(f.dir, f.data, "portfolio add --home '" + f.home + "' C.TXT a.txt").status, 0);
  const Result r = RunTide(f.dir, f.dir.Path(), "summary --home '" + f.home + "'");
  ASSERT_EQ(r.status, 0) << r.err;

  // The same portfolio summarised in this process, onto a recording printer.
  const std::vector<std::string> lines = SummaryLines(f.home, 0);
  // The command's output must match the in-process page exactly, using FastLoad 0, the default
  // with no Setup.DAT.
  EXPECT_EQ(r.out, SummaryPage(f.home, 0));
  // There are ten lines, and the entries start at index 7 with C.TXT, the first one added. The
  // missing-portfolio test below gets 8 lines, the same 7 + 1 with no entries.
  EXPECT_EQ(lines.size(), 7u + 2 + 1);
  // The 22 characters are four blanks, the name, then blanks padding the field.
  EXPECT_EQ(lines[7].substr(0, 22), "    C.TXT             ");
}

TEST(SummaryCommandLine, FastLoadComesFromSetupFile) {
  CommandFixture f;
  // Line 10 is damaged: a full load stops there with a warning, a Fast Load of
  // the last 151 lines never reads it.
  std::string text = AsciiFileText(Bars(300), "LONG");
  std::size_t line10 = 0;
  // Each pass moves just past one '\n'. After nine passes, line10 is the index of the first
  // character of the tenth line.
  for (int k = 0; k < 9; ++k) line10 = text.find('\n', line10) + 1;
  // The replacement stops at '\r', so the damaged line keeps its CRLF ending and the line count
  // stays the same.
  text.replace(line10, text.find('\r', line10) - line10, "damaged");
  f.dir.Write("data/LONG.TXT", text);
  ASSERT_EQ(RunTide(f.dir, f.data, "portfolio add --home '" + f.home + "' LONG.TXT").status, 0);
  Settings settings;
  settings.FastLoad = 1;
  std::array<std::int16_t, kSetupValueCount> values{};
  const auto slots = SetupSlots(settings);
  // SetupSlots points at the settings' fields in file order. Copying through it writes the
  // defaults, with FastLoad set to 1, into Setup.DAT.
  for (int k = 0; k < kSetupValueCount; ++k) values[k] = *slots[k];
  f.dir.Write("home/Setup.DAT", SetupFileText(values));

  const std::string fast = SummaryPage(f.home, 1);
  // If both loads printed the same page, the comparison below could not show which setting the
  // command used.
  ASSERT_NE(fast, SummaryPage(f.home, 0)) << "the fixture must tell the two loads apart";
  const Result r = RunTide(f.dir, f.dir.Path(), "summary --home '" + f.home + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, fast);
}

// The summary only reads: a missing portfolio is an empty one, and stays missing.
TEST(SummaryCommandLine, MissingPortfolioIsSummarisedEmptyAndNotCreated) {
  CommandFixture f;
  // No portfolio command has run, so the home folder holds no Portfolo.DAT.
  const Result r = RunTide(f.dir, f.dir.Path(), "summary --home '" + f.home + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(f.Portfolio(), "<missing>");
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 8);
}

}  // namespace
}  // namespace tide
