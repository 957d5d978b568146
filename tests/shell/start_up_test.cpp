// The start-up sequence, the splash wait and the display-change refit.
#include "shell/start_up.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/shell_test_support.h"
#include "shell/window_layout.h"

namespace tide {
namespace {

using namespace std::chrono_literals;

// A clock that moves only when slept on, and checks that the main window
// stays hidden while the splash waits.
class FakeClock final : public MonotonicClock {
 public:
  explicit FakeClock(RecordingMainWindow& window) : window_(window) {}
  // Time starts at a fixed point and moves only by what Sleep adds.
  std::chrono::steady_clock::time_point now{std::chrono::hours(1000)};
  std::chrono::steady_clock::duration slept{};
  int sleeps = 0;

  std::chrono::steady_clock::time_point Now() override { return now; }
  void Sleep(std::chrono::steady_clock::duration duration) override {
    EXPECT_TRUE(window_.shown[TopWindow::Splash]);
    EXPECT_FALSE(window_.shown[TopWindow::Main]);
    // A sleep may come back a little early; the wait must go on then.
    const auto step = sleeps++ == 0 ? duration - 1ms : duration;
    // Both now and the total slept advance by the shortened step, so after the first sleep the
    // wait is 1 ms short and must be slept out.
    now += step;
    slept += step;
  }

 private:
  RecordingMainWindow& window_;
};

TEST(HelpFilePath, BesideTheProgramElseAnInstalledProgramsDataFolder) {
  TempFolder root;
  const std::string bin = root.Path() + "/bin";
  std::filesystem::create_directories(bin);
  // With no help file beside a folder named bin, the path is TIDE.html under share/tide98 in bin's
  // parent; any other folder gets TIDE.html beside it.
  EXPECT_EQ(HelpFilePath(bin), root.Path() + "/share/tide98/TIDE.html");
  root.Write("bin/tide.HTML", "<html></html>");
  // A help file beside the program is found in any case and returned under its own name.
  EXPECT_EQ(HelpFilePath(bin), bin + "/tide.HTML");
  EXPECT_EQ(HelpFilePath(root.Path()), root.Path() + "/TIDE.html");  // not installed: beside it
}

TEST(StartUpSequence, BuildsTheWindowHiddenThenShowsItAfterTheSplash) {
  ShellFixture f;
  f.home.Write("Setup.DAT", " 1\r\n 1\r\n 0\r\n");
  f.home.Write("QwkPath.DAT", "Ensign             /data/ensign\r\n");
  f.window.workArea = {0, 0, 12000, 9000};
  f.window.toolbarHeight = 500;
  FakeClock clock(f.window);
  StartUp(*f.app, f.ui, f.views, clock, f.home.Path());

  EXPECT_EQ(f.app->panels.HelpFile, f.home.File("TIDE.html"));
  EXPECT_EQ(f.ui.title, "TIDE98");
  EXPECT_EQ(f.app->settings.IndicatorPanes, 6);
  // The chart area starts below the 500-twip toolbar and ends 320 twips above the bottom of the
  // work area.
  EXPECT_EQ(f.app->panels.layout.chartArea, (TwipsRect{0, 500, 12000, 9000 - 500 - 320}));
  EXPECT_EQ(f.window.bounds[WindowPart::PhasePane], f.app->panels.layout.panes.phase);
  EXPECT_EQ(f.window.bounds[WindowPart::CyclePane].height, 0);
  EXPECT_EQ(f.app->shell.DataType, "Ensign         ");
  EXPECT_EQ(f.app->shell.DataPath, "/data/ensign");
  EXPECT_EQ(f.app->shell.PortfolioIndex, -1);
  // Portfolo.DAT did not exist, so start-up creates it empty.
  EXPECT_EQ(f.HomeText("Portfolo.DAT"), "");  // created empty

  // More than three seconds, measured from the splash's second yield.
  EXPECT_GT(clock.slept, 3s);
  // The wait lasts just past three seconds: the short first sleep forces more sleeping, and the
  // upper bound catches an overshoot of 10 ms or more.
  EXPECT_LT(clock.slept, 3s + 10ms);
  EXPECT_EQ(f.window.windowCursors[TopWindow::Splash], Cursor::Busy);
  EXPECT_EQ(f.ui.yields, 2);
  // The main window is shown while the splash is still up, and the splash is hidden last.
  const auto& changes = f.window.showChanges;
  ASSERT_GE(changes.size(), 3u);
  EXPECT_EQ(changes[changes.size() - 3], std::make_pair(TopWindow::Splash, true));
  EXPECT_EQ(changes[changes.size() - 2], std::make_pair(TopWindow::Main, true));
  EXPECT_EQ(changes[changes.size() - 1], std::make_pair(TopWindow::Splash, false));
  EXPECT_FALSE(f.files.visible[FilePart::Panel]);
  EXPECT_FALSE(f.files.visible[FilePart::MasterList]);
  EXPECT_TRUE(f.files.visible[FilePart::FileList]);
}

TEST(StartUpSequence, FirstRunWithoutFilesStartsFromDefaults) {
  ShellFixture f;
  FakeClock clock(f.window);
  StartUp(*f.app, f.ui, f.views, clock, f.home.Path());
  // With no Setup.DAT the defaults hold: seven panes, bar spacing 8, and the Sinewave and full
  // file load boxes checked.
  EXPECT_EQ(f.app->settings.IndicatorPanes, 7);
  EXPECT_EQ(f.app->settings.BarSpacing, 8);
  EXPECT_EQ(f.app->shell.DataType, std::string(15, ' '));
  EXPECT_EQ(f.app->shell.DataPath, "");
  EXPECT_EQ(f.HomeText("QwkPath.DAT"), "");
  EXPECT_EQ(f.HomeText("Portfolo.DAT"), "");
  EXPECT_FALSE(f.HomeText("Setup.DAT").has_value());  // created by the first save
  EXPECT_TRUE(f.customize.checked[CustomizeBox::SinewaveBox]);
  EXPECT_TRUE(f.files.checked[FileBox::FullFileLoad]);
}

TEST(StartUpDisplayChange, RefitsOnlyTheMainWindow) {
  ShellFixture f;
  f.app->panels.layout = ControlPositions({0, 0, 19200, 14400}, 600, 7);
  const WindowLayout before = f.app->panels.layout;
  f.window.workArea = {0, 0, 14400, 10800};
  // Only the main window takes the new work area; the chart area keeps the layout built for the
  // larger display.
  FitMainWindowToDisplay(*f.app, f.window);
  EXPECT_EQ(f.app->panels.layout.mainWindow, (TwipsRect{0, 0, 14400, 10800}));
  EXPECT_EQ(f.app->panels.layout.chartArea, before.chartArea);
  // A single bounds entry shows that no other window part was moved.
  EXPECT_EQ(f.window.bounds.size(), 1u);
  EXPECT_EQ(f.window.bounds[WindowPart::MainWindow], (TwipsRect{0, 0, 14400, 10800}));
}

}  // namespace
}  // namespace tide
