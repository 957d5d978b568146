// The toolbar commands, dispatched by their keys.
#include "shell/toolbar_commands.h"

#include <gtest/gtest.h>

#include <functional>

#include "shell/shell_test_support.h"
#include "writers/metastock_writer.h"

namespace tide {
namespace {

// Each case runs its key on a fresh fixture and checks what that key leaves behind. The loop at
// the end then ties the case table to ToolbarButtons, so a button added without a case here fails
// the test.
TEST(ToolbarCommands, EveryKeyRunsItsCommand) {
  struct Case {
    const char* key;
    // The check gets the whole fixture after the command has run, so it can read any recorder, the
    // app state or the home folder.
    std::function<void(ShellFixture&)> check;
  };
  const Case cases[] = {
      {"Exit", [](ShellFixture& f) { EXPECT_TRUE(f.HomeText("Setup.DAT").has_value()); EXPECT_TRUE(f.window.ended); }},
      {"Print", [](ShellFixture& f) { EXPECT_EQ(f.charts.calls, std::vector<std::string>{"print"}); }},
      {"Setup Wizard",
       [](ShellFixture& f) {
         // Setup Wizard opens the first step and shows the file list of the file panel, but not
         // its master list.
         EXPECT_TRUE(f.wizard.steps[1]);
         EXPECT_FALSE(f.files.visible[FilePart::MasterList]);
         EXPECT_TRUE(f.files.visible[FilePart::FileList]);
       }},
      {"Move Bars Right", [](ShellFixture& f) { EXPECT_EQ(f.charts.calls, std::vector<std::string>{"right"}); }},
      {"Move Bars Left", [](ShellFixture& f) { EXPECT_EQ(f.charts.calls, std::vector<std::string>{"left"}); }},
      {"Decrease Spacing", [](ShellFixture& f) { EXPECT_EQ(f.app->settings.BarSpacing, 4); }},
      {"Increase Spacing", [](ShellFixture& f) { EXPECT_EQ(f.app->settings.BarSpacing, 16); }},
      // No Quick Path yet: the wizard makes one.
      {"Files", [](ShellFixture& f) { EXPECT_TRUE(f.wizard.steps[1]); }},
      {"Previous File", [](ShellFixture& f) { EXPECT_EQ(f.app->shell.PortfolioRecordsSelected, 2); }},
      {"First File", [](ShellFixture& f) { EXPECT_EQ(f.app->shell.PortfolioRecordsSelected, 0); }},
      {"Next File", [](ShellFixture& f) { EXPECT_EQ(f.app->shell.PortfolioRecordsSelected, 0); }},
      {"Price Monitor", [](ShellFixture& f) { EXPECT_TRUE(f.monitor.Visible()); }},
      {"Customize", [](ShellFixture& f) { EXPECT_TRUE(f.customize.Visible()); }},
      {"Wiper", [](ShellFixture& f) { EXPECT_EQ(f.charts.calls, std::vector<std::string>{"redraw"}); }},
      {"Wizard",
       [](ShellFixture& f) {
         // Wizard sets the bar-pick mode and shows its prompt. It is checked here only for that
         // state, not for a pick being made.
         EXPECT_EQ(f.app->shell.WizardPickMode, 1);
         EXPECT_TRUE(f.prompt.Visible());
       }},
      {"Trades",
       [](ShellFixture& f) {
         // Trades with no security loaded still shows the grid, with a heading that tells the user
         // what to do. It also records the grid as shown in TradeGridShown.
         EXPECT_TRUE(f.trades.Visible());
         EXPECT_EQ(f.trades.heading, "No security is drawn: open one with Files.");
         EXPECT_TRUE(f.app->panels.TradeGridShown);
       }},
  };
  // The Spacing cases expect 4 and 16, which are the fixture's spacing halved and doubled (8, the
  // value that fits both).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A new fixture for each key, so no key's effect leaks into the next case's check.
    ShellFixture f;
    // Three portfolio entries whose files are missing: navigation still moves.
    f.app->shell.PortfolioRecords = {"ASCII       TXT/none***a.txt", "ASCII       TXT/none***b.txt",
                                     "ASCII       TXT/none***c.txt"};
    // The display names run parallel to the three records. Previous File expecting 2 shows that
    // moving back wraps round to the last entry.
    f.app->shell.PortfolioList = {"a.txt", "b.txt", "c.txt"};
    // The key is passed as the dispatcher's text, and it must match a button key exactly, as
    // UnknownKeysDoNothing shows.
    RunToolbarCommand(*f.app, f.ui, f.views, c.key);
    c.check(f);
  }
  // Every key of the toolbar is dispatched (Help is tested below).
  ASSERT_EQ(ToolbarButtons().size(), 17u);
  for (const ToolbarButton& button : ToolbarButtons()) {
    bool known = button.key == "Help";
    for (const Case& c : cases) known = known || button.key == c.key;
    EXPECT_TRUE(known) << button.key;
  }
  // Button 14's tooltip is not a key. "Clear Charts" appears among the unknown keys below, so
  // dispatch goes by key only.
  EXPECT_EQ(ToolbarButtons()[14].tooltip, "Clear Charts");
}

TEST(ToolbarCommands, UnknownKeysDoNothing) {
  // Matching is exact and case-sensitive: lower case, a trailing space, the empty string and a
  // tooltip text are each rejected.
  for (const char* key : {"exit", "Files ", "", "Clear Charts"}) {
    SCOPED_TRACE(key);
    ShellFixture f;
    RunToolbarCommand(*f.app, f.ui, f.views, key);
    // Untouched, together with the empty chart log and the window not ended, means the dispatcher
    // changed nothing at all.
    EXPECT_TRUE(f.Untouched());
    EXPECT_TRUE(f.charts.calls.empty());
    EXPECT_FALSE(f.window.ended);
  }
}

// The yield hook issues a second command while the first is still running. An empty chart log at
// that moment shows that Increase Spacing, which redraws, was queued rather than run inside the
// yield.
TEST(ToolbarCommands, ACommandArrivingDuringAYieldRunsAfterTheRunningOne) {
  ShellFixture f;
  std::vector<std::string> order;
  f.ui.onYield = [&] {
    RunToolbarCommand(*f.app, f.ui, f.views, "Increase Spacing");
    order.push_back(f.charts.calls.empty() ? "queued" : "nested");
  };
  RunToolbarCommand(*f.app, f.ui, f.views, "Price Monitor");  // yields once at its end
  EXPECT_EQ(order, std::vector<std::string>{"queued"});
  // The one redraw comes from the queued Increase Spacing, which runs only after Price Monitor has
  // returned.
  EXPECT_EQ(f.charts.calls, std::vector<std::string>{"redraw"});
  EXPECT_EQ(f.app->shell.PriceMonitorOn, 1);
  // Once the queued command has run, the queue is idle again.
  EXPECT_FALSE(f.app->shell.Commands.Busy());
}

// Increase doubles and stops at 32 (20 gives 40, held to 32). Decrease halves and rounds half to
// even: 3 gives 1.5 then 2, 5 gives 2.5 then 2, 7 gives 3.5 then 4. From 1 it stays at 1 instead
// of reaching 0. A redraw follows even when the value is unchanged.
TEST(ToolbarSpacing, HalvesToEvenAndDoublesWithinLimitsThenRedraws) {
  struct Case {
    const char* key;
    std::int16_t from, to;
  };
  const Case cases[] = {
      {"Increase Spacing", 32, 32}, {"Increase Spacing", 20, 32}, {"Increase Spacing", 1, 2},
      {"Decrease Spacing", 1, 1},   {"Decrease Spacing", 3, 2},   {"Decrease Spacing", 5, 2},
      {"Decrease Spacing", 7, 4},   {"Decrease Spacing", 32, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " from " + std::to_string(c.from));
    ShellFixture f;
    f.app->settings.BarSpacing = c.from;
    RunToolbarCommand(*f.app, f.ui, f.views, c.key);
    EXPECT_EQ(f.app->settings.BarSpacing, c.to);
    EXPECT_EQ(f.charts.calls, std::vector<std::string>{"redraw"});
  }
}

// Pressing the key twice toggles everything back: the flag, the main window's cursor and the
// panel.
TEST(ToolbarPriceMonitor, TogglesPointerAndPanel) {
  ShellFixture f;
  RunToolbarCommand(*f.app, f.ui, f.views, "Price Monitor");
  EXPECT_EQ(f.app->shell.PriceMonitorOn, 1);
  EXPECT_EQ(f.window.windowCursors[TopWindow::Main], Cursor::CrossHair);
  RunToolbarCommand(*f.app, f.ui, f.views, "Price Monitor");
  EXPECT_EQ(f.app->shell.PriceMonitorOn, 0);
  EXPECT_EQ(f.window.windowCursors[TopWindow::Main], Cursor::Default);
  EXPECT_FALSE(f.monitor.Visible());
  // Each Price Monitor run yields once, so two presses give two yields.
  EXPECT_EQ(f.ui.yields, 2);
}

// A quick path holds the data type name padded to 19 characters, then the directory. After the
// command, DataType holds the same name padded to 15 characters.
TEST(ToolbarFiles, OpensOnTheFirstQuickPathWhenItsDirectoryHoldsFiles) {
  TempFolder data, empty;
  MasterRecord gold;
  gold.name = "GOLD";
  // The master file holds one record, GOLD. The listing still shows only "Master" and not F1.DAT.
  data.Write("Master", MasterFileBytes({gold}));
  data.Write("F1.DAT", "x");
  struct Case {
    const char* name;
    std::vector<std::string> quickPaths;
    std::string dataType;  // after the command
    bool masterList;
    std::vector<std::string> files;
  };
  const Case cases[] = {
      {"CompuTrac shows the master list", {"CompuTrac          " + data.Path()}, "CompuTrac      ", true, {"Master"}},
      {"an empty directory lists nothing", {"Ensign             " + empty.Path()}, "Ensign         ", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellFixture f;
    f.app->panels.wizard.QuickPaths = c.quickPaths;
    // Step 3 and the trade grid are shown first, so the test can see that Files hides them.
    f.wizard.steps[3] = true;
    f.trades.shown = true;
    RunToolbarCommand(*f.app, f.ui, f.views, "Files");
    EXPECT_TRUE(f.files.visible[FilePart::Panel]);
    EXPECT_FALSE(f.wizard.steps[3]);
    EXPECT_FALSE(f.trades.Visible());
    EXPECT_EQ(f.app->shell.DataType, c.dataType);
    // The count guard counts a part the panel never touched as hidden, rather than reading a
    // default entry.
    EXPECT_EQ(f.files.visible.count(FilePart::MasterList) == 1 && f.files.visible[FilePart::MasterList], c.masterList);
    EXPECT_EQ(f.app->panels.fileList.Items, c.files);
    // The master list is filled from the master file.
    EXPECT_EQ(f.app->shell.MasterListItems.size(), c.masterList ? 1u : 0u);
    if (c.masterList) {
      EXPECT_EQ(f.app->shell.MasterListItems[0].substr(0, 4), "GOLD");
    }
    // Even the empty directory produces no message: an empty list is the whole result.
    EXPECT_TRUE(f.ui.messages.empty());
  }
}

TEST(ToolbarFiles, WithoutAQuickPathOpensTheWizardsFirstStep) {
  ShellFixture f;
  RunToolbarCommand(*f.app, f.ui, f.views, "Files");
  EXPECT_TRUE(f.wizard.steps[1]);
  EXPECT_FALSE(f.files.visible[FilePart::Panel]);
  // With no quick path, DataType stays as 15 blanks.
  EXPECT_EQ(f.app->shell.DataType, std::string(15, ' '));
}

// Files, Customize and the wizard share the middle of the chart area: the
// one a button shows is never left lying over another.
TEST(ToolbarPanels, APanelOfTheMiddleHidesTheOthers) {
  // Whether each panel of the middle is shown: the file panel, Customize, the
  // wizard's four steps and the trade grid.
  const auto middle = [](ShellFixture& f) {
    // The vector order matches the bool lists in the cases below.
    return std::vector<bool>{f.files.visible[FilePart::Panel], f.customize.Visible(), f.wizard.steps[1],
                             f.wizard.steps[2], f.wizard.steps[3], f.wizard.steps[4],
                             f.trades.Visible()};
  };
  const std::pair<const char*, std::vector<bool>> cases[] = {
      {"Files", {true, false, false, false, false, false, false}},
      {"Customize", {false, true, false, false, false, false, false}},
      {"Setup Wizard", {false, false, true, false, false, false, false}},
  };
  for (const auto& [key, shown] : cases) {
    SCOPED_TRACE(key);
    ShellFixture f;
    // A quick path to a directory that does not exist is enough for Files to open its panel rather
    // than the wizard.
    f.app->panels.wizard.QuickPaths = {"Ensign             /nowhere"};
    f.files.visible[FilePart::Panel] = true;
    f.customize.shown = true;
    // Every middle panel is shown beforehand, so each key must hide all the others itself.
    for (int step = 1; step <= 4; ++step) f.wizard.steps[step] = true;
    f.trades.shown = true;
    RunToolbarCommand(*f.app, f.ui, f.views, key);
    EXPECT_EQ(middle(f), shown);
  }
}

// While the file is missing, Help reports its full path and shows nothing. Once the file exists,
// the same path is handed to the window.
TEST(ToolbarHelp, ShowsTheHelpFileOrSaysItIsMissing) {
  ShellFixture f;
  f.app->panels.HelpFile = f.home.File("TIDE.html");
  RunToolbarCommand(*f.app, f.ui, f.views, "Help");
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "The help file " + f.home.File("TIDE.html") + " was not found.");
  EXPECT_TRUE(f.window.helpShown.empty());
  f.home.Write("TIDE.html", "<html></html>");
  RunToolbarCommand(*f.app, f.ui, f.views, "Help");
  EXPECT_EQ(f.window.helpShown, std::vector<std::string>{f.home.File("TIDE.html")});
}

}  // namespace
}  // namespace tide
