// The real MetaStock directories made by others, kept beside the project (never
// in it): every listed security loads and analyses, or ends in its message.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <set>

#include "shell/analysis_run.h"
#include "import/master_file.h"
#include "import/master_list.h"
#include "import/master_test_support.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"

namespace tide {
namespace {

std::string RealDir(const char* name) {
  const std::string dir = RealDataDir() + "/" + name;
  struct stat info{};
  return ::stat(dir.c_str(), &info) == 0 ? dir : "";
}

#define REAL_DIR_OR_SKIP(var, name)                                          \
  const std::string var = RealDir(name);                                     \
  if (var.empty()) GTEST_SKIP() << "no real data at " << RealDataDir() << "/" << name

struct Outcome {
  std::string title;  // of the one message, empty when the security loaded
  int lastBar = 0;
};

// Every security of the directory's Master, each run as a click and a
// double-click on its line would, by file number.
std::map<int, Outcome> RunEverySecurity(const std::string& dir, AppState& app) {
  RecordingUi listUi;
  RecordingViews screen;
  app.shell.DataType = DataTypeField("MetaStock");
  app.shell.DataPath = dir;
  EXPECT_TRUE(ReadMasterFile(app, listUi, screen.files));
  std::map<int, Outcome> outcomes;
  for (int line = 0; line < static_cast<int>(app.shell.MasterListItems.size()); ++line) {
    RecordingUi ui;
    EXPECT_TRUE(SelectMasterListEntry(app.shell, line));
    RunFromMasterList(app, ui, screen.files, screen.status);
    Outcome& outcome = outcomes[app.shell.DataFileNumber];
    EXPECT_LE(ui.messages.size(), 1u);
    if (!ui.messages.empty()) outcome.title = ui.messages[0].title;
    outcome.lastBar = app.store.LastBar;
    if (ui.messages.empty()) {
      // Loaded and analysed: the bounds are the file's and the title names it.
      EXPECT_EQ(app.store.LastDataBar, app.store.LastBar);
      EXPECT_EQ(app.store.CurrentBar, app.store.LastBar + 1);
      EXPECT_EQ(ui.title, RunTitle(app.shell.MasterListItems[static_cast<std::size_t>(line)]));
    }
  }
  return outcomes;
}

TEST(MasterRealFiles, UsAdrLowerCaseNames) {
  REAL_DIR_OR_SKIP(dir, "metastock-us-adr");
  AppState app;
  const std::map<int, Outcome> outcomes = RunEverySecurity(dir, app);
  ASSERT_EQ(outcomes.size(), 8u);
  EXPECT_EQ(app.shell.MasterListItems[0], "Volvo B (US)            ");
  const std::set<int> overCapacity = {52, 59, 61};
  for (const auto& [file, outcome] : outcomes) {
    SCOPED_TRACE(file);
    EXPECT_EQ(outcome.title, overCapacity.count(file) ? "Data Path Warning" : "");
  }

  // f41.dat by hand: record 2, a zero open at record 1398, 1YYMMDD dates, and
  // a last high of 8.72 that rescales every bar by 100.
  RecordingUi ui;
  RecordingViews screen;
  ASSERT_TRUE(SelectMasterListEntry(app.shell, 0));
  RunFromMasterList(app, ui, screen.files, screen.status);
  const AnalysisStore& s = app.store;
  ASSERT_TRUE(ui.messages.empty());
  EXPECT_EQ(s.FirstBar, 2);
  EXPECT_EQ(s.LastBar, 1810);
  EXPECT_EQ(s.BarDate[2], 1081027);
  EXPECT_NEAR(s.BarOpen[2], 373.8326, 1e-3);
  EXPECT_NEAR(s.BarHigh[2], 409.4357, 1e-3);
  EXPECT_NEAR(s.BarLow[2], 369.3822, 1e-3);
  EXPECT_NEAR(s.BarClose[2], 387.1838, 1e-3);
  EXPECT_EQ(s.BarDate[1398], 1140521);
  EXPECT_NEAR(s.BarOpen[1398], (14.85 + 14.73) / 2 * 100, 1e-3);
  EXPECT_NEAR(s.BarHigh[1810], 872, 1e-3);
  EXPECT_EQ(s.BarYear[1810], 116);  // 2016, shown as 1900 + 116
  EXPECT_EQ(s.BarMonth[1810], 1);
  EXPECT_EQ(s.BarDay[1810], 8);

  // f70.dat: a last high of 18 leaves the prices as they are.
  ASSERT_TRUE(SelectMasterListEntry(app.shell, 7));
  ASSERT_EQ(app.shell.DataFileNumber, 70);
  RunFromMasterList(app, ui, screen.files, screen.status);
  EXPECT_EQ(s.LastBar, 487);
  EXPECT_EQ(s.BarOpen[2], 20.5f);
  EXPECT_NEAR(s.BarHigh[2], 21.39, 1e-5);
  EXPECT_EQ(s.BarClose[2], 19.0f);
  EXPECT_EQ(s.BarOpen[487], 18.0f);  // a zero open, substituted
  EXPECT_EQ(s.BarDate[487], 1160224);
}

TEST(MasterRealFiles, AsxMining) {
  REAL_DIR_OR_SKIP(dir, "metastock-asx-mining");
  AppState app;
  const std::map<int, Outcome> outcomes = RunEverySecurity(dir, app);
  ASSERT_EQ(outcomes.size(), 215u);
  const std::set<int> overCapacity = {2, 7, 10, 11, 15, 27, 30, 31, 34, 48, 68, 106, 137, 165};
  for (const auto& [file, outcome] : outcomes) {
    SCOPED_TRACE(file);
    EXPECT_EQ(outcome.title, overCapacity.count(file) ? "Data Path Warning" : "");
    // The header names a bar beyond the store; the run clamps the bounds to it.
    if (overCapacity.count(file)) {
      EXPECT_EQ(outcome.lastBar, kMaxBar);
    }
  }

  // F1.DAT by hand: 2079 records, a last high of 0.075, so rescaled.
  app.shell.DataFileNumber = 1;
  app.shell.RecordLength = 28;
  RecordingUi ui;
  RecordingViews screen;
  RunFromMasterList(app, ui, screen.files, screen.status);
  ASSERT_TRUE(ui.messages.empty());
  EXPECT_EQ(app.store.LastBar, 2079);
  EXPECT_EQ(app.store.BarDate[2], 1040329);
  EXPECT_NEAR(app.store.BarOpen[2], 58, 1e-4);
  EXPECT_NEAR(app.store.BarClose[2079], 7.5, 1e-5);
  EXPECT_EQ(app.store.BarYear[2079], 112);
}

TEST(MasterRealFiles, CseIntradayIsNotADailyFormat) {
  REAL_DIR_OR_SKIP(dir, "metastock-cse-intraday");
  AppState app;
  const std::map<int, Outcome> outcomes = RunEverySecurity(dir, app);
  ASSERT_EQ(app.shell.MasterListItems.size(), 255u);
  for (const auto& [file, outcome] : outcomes) {
    SCOPED_TRACE(file);
    // F1.DAT has 32-byte records; the other data files were never copied.
    // Neither loads a bar: the store keeps what it held.
    EXPECT_EQ(outcome.title, file == 1 ? "Valid File Warning" : "Data Path Warning");
    EXPECT_EQ(outcome.lastBar, 0);
  }
}

}  // namespace
}  // namespace tide
