// The Print command: what it prints, in which order, and where on the page.
#include "advice/print_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_ui.h"

namespace tide {
namespace {

class RecordingScreenPrinter final : public ScreenPrinter {
 public:
  bool choose = true;
  PictureSize picture{1600, 1000};
  PictureSize printable{11520, 15120};  // 8 x 10.5 inches
  std::vector<std::string> calls;
  TwipsRect drawn;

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
  RecordingScreenPrinter printer;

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
  PrintChart(f.app, f.ui, f.printer);
  const std::array<std::string, kMonitorFieldCount> expected = {
      " 1141231     ", "101.50     ", "103.25     ", "   .50     ", "102.00     ", " -2.50     ", "99.13     ", "     "};
  EXPECT_EQ(f.app.view.MonitorFields, expected);
  EXPECT_EQ(f.ui.captions[Control::MonitorPhase], "99.13     ");
  EXPECT_EQ(f.ui.captions[Control::MonitorCursor], "     ");
  EXPECT_EQ(f.printer.calls, (std::vector<std::string>{"choose", "capture", "draw", "end"}));
  // The fields repaint before the capture, under the busy pointer.
  EXPECT_EQ(f.ui.calls, (std::vector<std::string>{"yield", "busy", "default"}));
}

TEST(PrintChart, ACancelledDialogueOrNoSecurityPrintsNothing) {
  PrintFixture cancelled;
  cancelled.Bars(120);
  cancelled.printer.choose = false;
  PrintChart(cancelled.app, cancelled.ui, cancelled.printer);
  EXPECT_EQ(cancelled.printer.calls, std::vector<std::string>{"choose"});
  EXPECT_EQ(cancelled.app.view.MonitorFields[0], "Date");

  PrintFixture empty;
  PrintChart(empty.app, empty.ui, empty.printer);
  EXPECT_EQ(empty.printer.calls, std::vector<std::string>{"choose"});
  EXPECT_TRUE(empty.ui.calls.empty());
}

TEST(PrintChart, OneLoadedBarComparesWithSlotZero) {
  PrintFixture f;
  f.Bars(1);
  f.app.store.BarClose[0] = 0;
  PrintChart(f.app, f.ui, f.printer);
  EXPECT_EQ(f.app.view.MonitorFields[5], "102.00     ");
}

TEST(PictureRectOnPage, KeepsTheProportionsWithinHalfInchMargins) {
  struct Case {
    const char* name;
    PictureSize picture, printable;
    TwipsRect expected;
  };
  const Case cases[] = {
      {"wider than the page: full width", {1600, 1000}, {11520, 15120}, {720, 720, 10080, 5760}},
      {"taller than the page: full height", {1000, 2000}, {11520, 15120}, {720, 720, 6120, 13680}},
      {"the page's own proportions", {1152, 1512}, {11520, 15120}, {720, 720, 10080, 13680}},
      {"no picture", {0, 0}, {11520, 15120}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PictureRectOnPage(c.picture, c.printable), c.expected);
  }
}

}  // namespace
}  // namespace tide
