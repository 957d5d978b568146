// tide98 list DIR, and analyze with DIR:K sources.
#include "cli/list_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/command_line.h"
#include "cli/data_source.h"
#include "import/master_test_support.h"
#include "support/recording_ui.h"
#include "writers/sample_series.h"
#include "writers/csi_writer.h"
#include "writers/metastock_writer.h"

namespace tide {
namespace {

// Holds the exit status and both captured streams of one run.
struct Result {
  int status;
  std::string out, err;
};

// Runs the command line in this process against string streams, so a test sees exactly what would
// go to standard output and standard error.
Result RunTide(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunCommandLine(args, out, err);
  return {status, out.str(), err.str()};
}

// Printed when a directory read as CSI has no QMASTER file, as when --type csi is given for a
// MetaStock directory.
const char* const kQMasterWarning = "File Warning: Could not find QMASTER file in the selected directory.\n";

// Writes two securities, CYCLE and TREND, each with 300 bars and with record lengths 28 and 24;
// the listing and DIR:K tests depend on this order.
void WriteMetaStock(const TempFolder& dir) {
  ASSERT_TRUE(WriteMetaStockDirectory(dir.Path(), {{"CYCLE", CycleBars(300, 20, 5), 28}, {"TREND", TrendCycleBars(300, 25, 0.1), 24}}));
}

TEST(ListCommand, PrintsTheMasterList) {
  TempFolder dir;
  WriteMetaStock(dir);
  const Result r = RunTide({"list", dir.Path()});
  EXPECT_EQ(r.status, 0) << r.err;
  // Each line holds the entry number, the name padded to 24 columns, the data file number and the
  // record length, all separated by tabs.
  EXPECT_EQ(r.out,
            "1\tCYCLE                   \tfile 1\tlength 28\n"
            "2\tTREND                   \tfile 2\tlength 24\n");
  EXPECT_EQ(r.err, "");
}

TEST(ListCommand, PrintsTheQMasterList) {
  TempFolder dir;
  // HIDDEN, whose last flag is false, is left out. IBM, the third record, therefore prints as
  // entry 2 but keeps "file 3". SP and "9712" are joined into SP9712.
  dir.Write("QMASTER", QMasterFileBytes({{"SP", "9712", -3, true, true}, {"HIDDEN", "", 2, false, false}, {"IBM", "", 2, false, true}}));
  const Result r = RunTide({"list", dir.Path()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "1\tSP9712                  \tfile 1\tcode -3\n"
            "2\tIBM                     \tfile 3\tcode 2\n");
}

TEST(ListCommand, UnreadableDirectoriesWarnAndFail) {
  TempFolder dir;
  // An empty directory has neither file, so both warnings appear, each followed by its path and
  // reason, and nothing goes to standard output.
  Result r = RunTide({"list", dir.Path()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "File Warning: Could not find MASTER file in the selected directory.\n" + dir.Path() +
                       "/Master: no such file\nFile Warning: Could not find QMASTER file in the selected directory.\n" +
                       dir.Path() + "/QMaster: no such file\n");

  dir.Write("Master", std::string(53, '\0'));  // lists nothing
  r = RunTide({"list", dir.Path()});
  EXPECT_EQ(r.status, 1);
  // Once a Master file exists only its own warning is printed, and the QMASTER lookup is not
  // reported.
  EXPECT_EQ(r.err, "File Warning: Could not find MASTER file in the selected directory.\n" + dir.Path() +
                       "/Master lists no security\n");

  // list takes exactly one directory: none or two is a usage error with status 2, while --help
  // alone exits 0.
  EXPECT_EQ(RunTide({"list"}).status, 2);
  EXPECT_EQ(RunTide({"list", "a", "b"}).status, 2);
  EXPECT_EQ(RunTide({"list", "--help"}).status, 0);
}

// DIR:K counts only when the text after the colon is a number. A QMaster file makes the directory
// csi; otherwise it is metastock, even when empty. An existing file whose own name ends in ":1" is
// ascii.
TEST(ListCommand, GuessesTheTypeOfDirK) {
  TempFolder metastock, csi, neither, files;
  metastock.Write("MASTER", "");
  csi.Write("QMaster", "");
  files.Write("odd:1", "");
  struct Case {
    std::string source;
    const char* type;
  };
  const Case cases[] = {
      {metastock.Path() + ":1", "metastock"}, {csi.Path() + ":12", "csi"},
      {neither.Path() + ":1", "metastock"},   {files.File("odd:1"), "ascii"},
      {metastock.Path() + ":x", "ascii"},     {metastock.Path() + ":", "ascii"},
      {"PRICES.TXT", "ascii"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(GuessSourceFormat(c.source).cliName, c.type);
  }
}

TEST(ListCommand, AnalyzesDirKAsAClickOnLineK) {
  TempFolder dir;
  WriteMetaStock(dir);
  const Result guessed = RunTide({"analyze", dir.Path() + ":2"});
  EXPECT_EQ(guessed.status, 0) << guessed.err;
  EXPECT_NE(guessed.out.find("TREND"), std::string::npos) << guessed.out;
  // Naming --type computrac for this directory gives output identical to the guessed type.
  const Result typed = RunTide({"analyze", "--type", "computrac", dir.Path() + ":2"});
  EXPECT_EQ(typed.out, guessed.out);

  AppState app;
  RecordingUi ui;
  std::string error;
  // Selecting entry 1 fills the shell state as a click on that line would. DataType is padded to
  // 15 columns, the path loses ":1", and the name is padded to 24. MasterListSelected is 0, so it
  // counts from zero.
  ASSERT_TRUE(SelectSource(app, ui, *FormatNamed("metastock"), dir.Path() + ":1", error));
  EXPECT_EQ(app.shell.DataType, "MetaStock      ");
  EXPECT_EQ(app.shell.DataPath, dir.Path());
  EXPECT_EQ(app.shell.DataFileNumber, 1);
  EXPECT_EQ(app.shell.RecordLength, 28);
  EXPECT_EQ(app.shell.SecurityName, "CYCLE                   ");
  EXPECT_EQ(app.shell.MasterListSelected, 0);
}

TEST(ListCommand, DirKErrors) {
  TempFolder dir;
  WriteMetaStock(dir);
  // 0 is below the range, 3 is one past the last of two entries, and 999999999 is far beyond; each
  // is refused with the entry count.
  for (const char* k : {":0", ":3", ":999999999"}) {
    SCOPED_TRACE(k);
    const Result r = RunTide({"analyze", dir.Path() + k});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("the master list has 2 entries"), std::string::npos) << r.err;
  }
  const Result csi = RunTide({"analyze", "--type", "csi", dir.Path() + ":1"});
  EXPECT_EQ(csi.status, 1);
  EXPECT_NE(csi.err.find(kQMasterWarning), std::string::npos) << csi.err;
  // A directory given with a directory format but without :K is refused, and the message names the
  // DIR:K form.
  const Result notDirK = RunTide({"analyze", "--type", "metastock", dir.Path()});
  EXPECT_EQ(notDirK.status, 1);
  EXPECT_NE(notDirK.err.find("DIR:K"), std::string::npos) << notDirK.err;
}

// No --type is given, so the QMaster file written with the directory makes the guess csi.
TEST(ListCommand, CsiDirectoryAnalyzes) {
  TempFolder dir;
  ASSERT_TRUE(WriteCsiDirectory(dir.Path(), {{"CYCLE", CycleBars(300, 20, 5), 2}}));
  const Result r = RunTide({"analyze", dir.Path() + ":1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("CYCLE"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace tide
