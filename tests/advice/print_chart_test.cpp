// The Print command: what it prints, in which order, and where on the page.
#include "advice/print_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/window_title.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"

namespace tide {
namespace {

// Logs each call's name in order so the tests can check the sequence. ScreenSize and CaptureScreen
// both answer picture, and PrintableArea answers printable; Failure keeps the base's empty answer.
class RecordingScreenPrinter final : public ScreenPrinter {
 public:
  // What ChoosePrinter answers; false plays a cancelled dialogue.
  bool choose = true;
  // Wider than tall, so PrintChart turns the page to landscape.
  PictureSize picture{1600, 1000};
  PictureSize printable{15120, 11520};  // 10.5 x 8 inches
  std::vector<std::string> calls;
  TwipsRect drawn, headingRect;
  std::string heading;

  PictureSize ScreenSize() override { return picture; }
  void SetLandscape(bool landscape) override { calls.push_back(landscape ? "landscape" : "portrait"); }
  void DrawText(const TwipsRect& rect, std::string_view text) override {
    calls.push_back("text");
    headingRect = rect;
    heading = std::string(text);
  }
  bool ChoosePrinter() override {
    calls.push_back("choose");
    return choose;
  }
  PictureSize CaptureScreen() override {
    calls.push_back("capture");
    return picture;
  }
  PictureSize PrintableArea() override { return printable; }
  void DrawPicture(const TwipsRect& rect) override {
    calls.push_back("draw");
    drawn = rect;
  }
  void EndDocument() override { calls.push_back("end"); }
};

struct PrintFixture {
  AppState app;
  RecordingUi ui;
  RecordingPriceMonitor monitor;
  RecordingScreenPrinter printer;

  // Fills only slot last and the close of last - 1, the two bars the monitor fields read.
  void Bars(int last) {
    AnalysisStore& s = app.store;
    s.LastBar = static_cast<Integer>(last);
    s.BarDate[last] = 1141231;
    s.BarOpen[last] = 101.5f;
    s.BarHigh[last] = 103.25f;
    s.BarLow[last] = 0.5f;
    s.BarClose[last] = 102;
    s.BarClose[last - 1] = 104.5f;
    s.StopLine[last] = 99.125f;
  }
};

TEST(PrintChart, FillsTheMonitorFromTheLastBarThenCapturesAndPrintsOnePage) {
  PrintFixture f;
  f.Bars(120);
  PrintChart(f.app, f.ui, f.monitor, f.printer);
  const std::array<std::string, kMonitorFieldCount> expected = {
      " 1141231     ", "101.50     ", "103.25     ", "   .50     ", "102.00     ", " -2.50     ", "99.13     ", "     "};
  EXPECT_EQ(f.app.view.MonitorFields, expected);
  EXPECT_EQ(f.monitor.fields[MonitorField::Phase], "99.13     ");
  EXPECT_EQ(f.monitor.fields[MonitorField::Cursor], "     ");
  EXPECT_EQ(f.printer.calls, (std::vector<std::string>{"landscape", "choose", "capture", "text", "draw", "end"}));
  // The fields repaint before the capture, under the busy pointer.
  EXPECT_EQ(f.ui.calls, (std::vector<std::string>{"yield", "busy", "default"}));
}

// Both stop right after "choose", so the empty store is found only after the dialogue. The
// cancelled run leaves the monitor on its captions, and the empty run never touches the pointer.
TEST(PrintChart, ACancelledDialogueOrNoSecurityPrintsNothing) {
  PrintFixture cancelled;
  cancelled.Bars(120);
  cancelled.printer.choose = false;
  PrintChart(cancelled.app, cancelled.ui, cancelled.monitor, cancelled.printer);
  EXPECT_EQ(cancelled.printer.calls, (std::vector<std::string>{"landscape", "choose"}));
  EXPECT_EQ(cancelled.app.view.MonitorFields[0], "Date");

  PrintFixture empty;
  PrintChart(empty.app, empty.ui, empty.monitor, empty.printer);
  EXPECT_EQ(empty.printer.calls, (std::vector<std::string>{"landscape", "choose"}));
  EXPECT_TRUE(empty.ui.calls.empty());
}

// Slot 0 stands in for the previous bar, giving 102 - 0 = 102.00 in the Cycle field.
TEST(PrintChart, OneLoadedBarComparesWithSlotZero) {
  PrintFixture f;
  f.Bars(1);
  f.app.store.BarClose[0] = 0;
  PrintChart(f.app, f.ui, f.monitor, f.printer);
  EXPECT_EQ(f.app.view.MonitorFields[5], "102.00     ");
}

// The heading names what the window's title names, the last bar's day and today.
TEST(PrintChart, HeadsThePageWithTheSecurityItsLastBarAndTheDay) {
  PrintFixture f;
  f.Bars(120);
  // The heading takes the name that follows RunTitle's 32 blanks. The stored date 1141231 reads as
  // 2014-12-31, as the expected heading shows.
  f.ui.SetWindowTitle(RunTitle("CYCLE20.TXT"));
  PrintChart(f.app, f.ui, f.monitor, f.printer, {2024, 12, 13});
  EXPECT_EQ(f.printer.heading, "CYCLE20.TXT   last bar 2014-12-31   printed 2024-12-13");
  // The heading sits half an inch (720) in from the corner and spans the width less an inch.
  EXPECT_EQ(f.printer.headingRect, (TwipsRect{720, 720, 15120 - 1440, kPrintHeadingHeight}));

  // A screen taller than wide prints on an upright page.
  PrintFixture upright;
  // 1080 x 1920 is taller than wide; this fixture loads no bars and checks only the first call.
  upright.printer.picture = {1080, 1920};
  PrintChart(upright.app, upright.ui, upright.monitor, upright.printer);
  EXPECT_EQ(upright.printer.calls.front(), "portrait");
}

TEST(PrintHeading, NamesAndDates) {
  struct Case {
    const char* security;
    float date;
    const char* heading;
  };
  // The cases show the padded name trimmed, and an empty name with date 0 giving the bare number
  // 0.
  const Case cases[] = {
      {"CYCLE20.TXT", 960712, "CYCLE20.TXT   last bar 1996-07-12   printed 2024-01-05"},
      {"GOLD                 ", 1000105, "GOLD   last bar 2000-01-05   printed 2024-01-05"},  // a master list's padded name
      {"", 0, "   last bar 0   printed 2024-01-05"},                                         // no day: its number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    EXPECT_EQ(PrintHeading(c.security, c.date, {2024, 1, 5}), c.heading);
  }
}

// The room is the page less half an inch each side and the heading's line
// and gap (300 + 180 twips) at the top.
TEST(PictureRectOnPage, FillsTheRoomWithItsOwnProportionsCentredAcross) {
  struct Case {
    const char* name;
    PictureSize picture, printable;
    TwipsRect expected;
  };
  // The heading rows take 720 margin + 300 line + 180 gap, so the picture's top is 1200.
  constexpr float kTop = 720 + 300 + 180;
  // The room is 15120 - 1440 = 13680 wide and 11520 - 1440 - 480 = 9600 high. At 1.6:1, 1600 x
  // 1000 fills the width at 8550 high. At 1:2, 1000 x 2000 fills 9600 high at 4800 wide, with left
  // 720 + 4440 = 5160. A zero picture or too small a page gives an all-zero rect.
  const Case cases[] = {
      {"wider than the room: full width", {1600, 1000}, {15120, 11520}, {720, kTop, 13680, 8550}},
      {"taller than the room: full height, centred", {1000, 2000}, {15120, 11520}, {720 + (13680 - 4800) / 2.0f, kTop, 4800, 9600}},
      {"the room's own proportions", {13680, 9600}, {15120, 11520}, {720, kTop, 13680, 9600}},
      {"no picture", {0, 0}, {15120, 11520}, {0, 0, 0, 0}},
      {"a page too small for the margins", {1600, 1000}, {1000, 1000}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TwipsRect r = PictureRectOnPage(c.picture, c.printable);
    // The scaled sizes are float products, so they are compared within 0.01 twips.
    EXPECT_NEAR(r.left, c.expected.left, 0.01f);
    EXPECT_NEAR(r.top, c.expected.top, 0.01f);
    EXPECT_NEAR(r.width, c.expected.width, 0.01f);
    EXPECT_NEAR(r.height, c.expected.height, 0.01f);
  }
}

}  // namespace
}  // namespace tide
