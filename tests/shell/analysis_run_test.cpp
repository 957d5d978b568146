// The analysis run: reader selection, portfolio unpacking, navigation, the
// export question and the order of the steps.
#include "shell/analysis_run.h"

#include <gtest/gtest.h>

#include <cstring>

#include "import/packed_number.h"
#include "portfolio/portfolio_entry.h"
#include "io/file_bytes.h"
#include "support/recording_charts.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"
#include "support/temp_folder.h"
#include "writers/ascii_writer.h"
#include "writers/sample_series.h"

namespace tide {
namespace {

class AnalysisRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three identical ASCII securities are written before each test, so only their names tell runs
    // apart. CycleBars(60, 20, 5) stores bars up to index 64.
    for (const char* name : {"A.TXT", "B.TXT", "C.TXT"}) folder.Write(name, AsciiFileText(CycleBars(60, 20, 5), name));
  }
  // The first 15 characters are the data-type field; everything up to the marker is the path.
  std::string Entry(const std::string& name) const { return "ASCII       TXT" + folder.Path() + "***" + name; }
  // The records and the list are appended together so their indexes stay in step.
  void UsePortfolio(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      app->shell.PortfolioRecords.push_back(Entry(name));
      app->shell.PortfolioList.push_back(name);
    }
  }
  // The title is RunTitle("") followed by the name, so stripping that prefix gives the analysed
  // name.
  std::string AnalysedName() const { return ui.title.substr(RunTitle("").size()); }

  TempFolder folder;
  // Held by pointer so the navigation test can replace the whole state for each case.
  std::unique_ptr<AppState> app = std::make_unique<AppState>();
  RecordingUi ui;
  RecordingViews screen;
};

TEST_F(AnalysisRun, FileListRunTakesItsStepsInOrder) {
  app->shell.DataType = DataTypeField("ASCII       TXT");
  app->shell.DataPath = folder.Path();
  app->shell.SecurityName = "A.TXT";
  RunFromFileList(*app, ui, screen.files, screen.status);
  // A file-list run yields once; a portfolio double-click yields three times.
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"busy", "yield", "title", "default"}));
  EXPECT_FALSE(screen.files.visible[FilePart::Panel]);
  // RunTitle is "TIDE98", 32 blanks, then the name.
  EXPECT_EQ(ui.title, "TIDE98" + std::string(32, ' ') + "A.TXT");
  EXPECT_EQ(app->store.LastBar, 64);
  EXPECT_EQ(app->store.CurrentBar, 65);  // the simulation ran after the engine
}

// A file list whose data type has no file-list reader loads nothing, and
// says so.
TEST_F(AnalysisRun, FileListPerformsOnlyTheFileTests) {
  app->shell.DataType = DataTypeField("CompuTrac");  // a master-file type: no file-list reader
  app->shell.DataPath = folder.Path();
  app->shell.SecurityName = "A.TXT";
  RunFromFileList(*app, ui, screen.files, screen.status);
  EXPECT_EQ(app->store.LastBar, 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  // The message shows the data-type field padded to its 15 characters.
  EXPECT_EQ(ui.messages[0].text, "A.TXT: no reader reads the data type \"CompuTrac      \"");
  EXPECT_EQ(ui.title, "");
}

// A read that gives no bar leaves the store, the charts and the title as
// they were: nothing shows a name whose bars are not there.
TEST_F(AnalysisRun, FailedReadLeavesTheSecurityShownBefore) {
  app->shell.DataType = DataTypeField("ASCII       TXT");
  app->shell.DataPath = folder.Path();
  app->shell.SecurityName = "A.TXT";
  RunFromFileList(*app, ui, screen.files, screen.status);
  ASSERT_EQ(ui.title, "TIDE98" + std::string(32, ' ') + "A.TXT");
  // A full copy of the store, compared byte for byte after each failed read.
  const auto before = std::make_unique<AnalysisStore>(app->store);
  RecordingCharts charts;
  app->charts = &charts;

  for (const char* name : {"MISSING.TXT", "EMPTY.TXT"}) {
    SCOPED_TRACE(name);
    // EMPTY.TXT exists but holds no bars, and it must be treated like the missing file.
    folder.Write("EMPTY.TXT", "");
    app->shell.SecurityName = name;
    ui.messages.clear();
    RunFromFileList(*app, ui, screen.files, screen.status);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.title, "TIDE98" + std::string(32, ' ') + "A.TXT");
    EXPECT_TRUE(charts.calls.empty());
    // The byte comparison proves that no bar array or counter changed.
    EXPECT_EQ(std::memcmp(before.get(), &app->store, sizeof(AnalysisStore)), 0);
    EXPECT_EQ(ui.cursors.back(), Cursor::Default);
    // LastRunRead records that this run read nothing.
    EXPECT_FALSE(app->shell.LastRunRead);
  }
}

TEST_F(AnalysisRun, NavigationWrapsAroundThePortfolio) {
  const struct {
    const char* name;
    int count, cursor;
    void (*command)(AppState&, Ui&, Views&);
    int analysed;
  } cases[] = {
      {"next on the last goes to the first", 3, 2, NextFile, 0},
      {"previous on the first goes to the last", 3, 0, PreviousFile, 2},
      {"next with nothing selected takes the first", 3, -1, NextFile, 0},
      {"previous with nothing selected takes the last", 3, -1, PreviousFile, 2},
      {"first from anywhere", 3, 2, FirstFile, 0},
      {"a single entry is analysed again by next", 1, 0, NextFile, 0},
      {"a single entry is analysed again by previous", 1, 0, PreviousFile, 0},
  };
  const char* names[] = {"A.TXT", "B.TXT", "C.TXT"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh state for each case keeps PortfolioIndex and the selections from carrying over.
    app = std::make_unique<AppState>();
    for (int k = 0; k < c.count; ++k) {
      app->shell.PortfolioRecords.push_back(Entry(names[k]));
      app->shell.PortfolioList.push_back(names[k]);
    }
    app->shell.PortfolioRecordsSelected = c.cursor;
    c.command(*app, ui, screen.views);
    EXPECT_EQ(app->shell.PortfolioRecordsSelected, c.analysed);
    EXPECT_EQ(app->shell.PortfolioIndex, c.analysed);
    // Each command moves the record cursor and PortfolioIndex together and analyses the entry they
    // point to.
    EXPECT_EQ(AnalysedName(), names[c.analysed]);
  }
}

TEST_F(AnalysisRun, EmptyPortfolioNavigationDoesNothing) {
  // On an empty portfolio no command makes any UI call, and PortfolioIndex stays -1.
  for (auto command : {FirstFile, NextFile, PreviousFile}) command(*app, ui, screen.views);
  EXPECT_TRUE(ui.calls.empty());
  EXPECT_EQ(app->shell.PortfolioIndex, -1);
}

TEST_F(AnalysisRun, DoubleClickDoesNotMoveTheNavigationCursor) {
  UsePortfolio({"A.TXT", "B.TXT", "C.TXT"});
  app->shell.PortfolioRecordsSelected = 0;
  app->shell.PortfolioListSelected = 2;
  // The double-click analyses the list selection (C.TXT, index 2) but leaves
  // PortfolioRecordsSelected at 0, so NextFile goes to B.TXT.
  RunFromPortfolioList(*app, ui, screen.files, screen.status);
  EXPECT_EQ(AnalysedName(), "C.TXT");
  NextFile(*app, ui, screen.views);
  EXPECT_EQ(AnalysedName(), "B.TXT");
}

TEST_F(AnalysisRun, ExportOnlyFromDoubleClicks) {
  UsePortfolio({"A.TXT", "B.TXT"});
  app->settings.SaveToFile = 1;
  const std::string exportFile = folder.File("export.csv");

  // SaveToFile is on, yet navigation neither asks nor writes.
  NextFile(*app, ui, screen.views);  // navigation neither asks nor writes
  EXPECT_TRUE(ui.prompts.empty());
  EXPECT_FALSE(ReadFileBytes(exportFile).has_value());

  ui.answers.push_back(exportFile);
  app->shell.PortfolioListSelected = 1;
  // The double-click prompts once and writes to the queued answer's path; the setting stays on.
  RunFromPortfolioList(*app, ui, screen.files, screen.status);
  ASSERT_EQ(ui.prompts.size(), 1u);
  EXPECT_TRUE(ReadFileBytes(exportFile).has_value());
  EXPECT_EQ(app->settings.SaveToFile, 1);
  // Portfolio double-clicks yield before the engine and again before the redraw.
  EXPECT_EQ(ui.yields, 3);
}

TEST_F(AnalysisRun, EmptyExportAnswerUnticksAndStillAnalyses) {
  app->settings.SaveToFile = 1;
  app->shell.DataType = DataTypeField("ASCII       TXT");
  app->shell.DataPath = folder.Path();
  app->shell.SecurityName = "B.TXT";
  // With no answer queued the prompt acts as Cancel: SaveToFile is switched off and its box
  // unticked, yet the security still loads.
  RunFromFileList(*app, ui, screen.files, screen.status);  // no answer queued: Cancel
  EXPECT_EQ(app->settings.SaveToFile, 0);
  EXPECT_FALSE(screen.files.checked[FileBox::SaveToFile]);
  EXPECT_EQ(AnalysedName(), "B.TXT");
  EXPECT_EQ(app->store.LastBar, 64);
}

TEST_F(AnalysisRun, EntryWithoutMarkerIsSkipped) {
  app->shell.PortfolioRecords = {"ASCII       TXT" + folder.Path() + "A.TXT"};
  app->shell.PortfolioList = {"A.TXT"};
  // A record without the marker cannot be unpacked, so FirstFile loads nothing and sets no title.
  FirstFile(*app, ui, screen.views);
  EXPECT_EQ(app->store.LastBar, 0);
  EXPECT_EQ(ui.title, "");
}

TEST(PortfolioEntry, UnpacksPathNameAndPackedNumbers) {
  ShellState shell;
  // The type field is the first 15 characters; the path runs up to the marker and the name follows
  // it.
  ASSERT_TRUE(UnpackPortfolioEntry(shell, "CompuTrac 24 17/data/ms***ACME CORP"));
  EXPECT_EQ(shell.DataType, "CompuTrac 24 17");
  EXPECT_EQ(shell.DataPath, "/data/ms");
  EXPECT_EQ(shell.SecurityName, "ACME CORP");
  // The file number sits at offsets 12-14 of the type field, the record length at 9-11, and a
  // signed CSI price code at 3-5.
  EXPECT_EQ(PackedInteger(shell.DataType.substr(12, 3)), 17);
  EXPECT_EQ(PackedInteger(shell.DataType.substr(9, 3)), 24);

  ASSERT_TRUE(UnpackPortfolioEntry(shell, "CSI -3       45***"));
  EXPECT_EQ(shell.DataPath, "");
  EXPECT_EQ(shell.SecurityName, "");
  EXPECT_EQ(PackedNumber(shell.DataType.substr(3, 3)), -3);
  EXPECT_EQ(PackedInteger("  7"), 7);
  // A field that is not a number reads as 0.
  EXPECT_EQ(PackedInteger("abc"), 0);
  EXPECT_EQ(PackedInteger("2.5"), 2);  // a half to the even neighbour

  // Without the marker the entry is refused, and the shell keeps its previous fields.
  EXPECT_FALSE(UnpackPortfolioEntry(shell, "ASCII          /data/A.TXT"));
  EXPECT_EQ(shell.SecurityName, "");  // unchanged
}

TEST(PortfolioEntry, RunUnpacksNumbersBeforeTheMasterReaders) {
  AppState app;
  RecordingUi ui;
  RecordingViews screen;
  // The master readers build file names from the unpacked numbers: file 17 gives F17.DAT and file
  // 45 gives F045.DTA.
  app.shell.PortfolioRecords = {"CompuTrac 24 17/nowhere***ACME", "CSI  2       45/nowhere***CORN"};
  app.shell.PortfolioList = {"ACME", "CORN"};
  // Neither file is there: the messages name the files the numbers chose.
  FirstFile(app, ui, screen.views);
  NextFile(app, ui, screen.views);
  ASSERT_EQ(ui.messages.size(), 2u);
  // rfind with position 0 returning 0 checks that the message starts with this text.
  EXPECT_EQ(ui.messages[0].text.rfind("Could not find /nowhere/F17.DAT in the selected directory.", 0), 0u);
  EXPECT_EQ(ui.messages[1].text.rfind("Could not find /nowhere/F045.DTA in the selected directory.", 0), 0u)
      << ui.messages[1].text;
}

}  // namespace
}  // namespace tide
