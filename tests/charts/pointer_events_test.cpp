// Press, move and release on the chart panes: the readout, the Wizard's pick,
// the right-click prediction and the click markers.
#include "charts/pointer_events.h"
#include "charts/pane_charts.h"

#include <gtest/gtest.h>

#include "charts/chart_fixture.h"

namespace tide {
namespace {

// 200 bars at spacing 8, bar 200's stroke at x = 862; the price scale 90..110.
struct PointerFixture : ChartFixture {
  // Redraws once so the bar strokes and the view exist, then empties the recorded ops, UI calls
  // and cursors so each test sees only what its pointer event adds. The 90..110 scale and bar
  // 200's fields are set after the redraw because the redraw's scan writes HighestHigh and
  // LowestLow itself.
  PointerFixture() {
    LoadBars(200);
    Redraw();
    list.ops.clear();
    ui.calls.clear();
    ui.cursors.clear();
    s.HighestHigh = 110;
    s.LowestLow = 90;
    s.BarDate[200] = 980105;
    s.BarOpen[200] = 0.5f;
    s.BarClose[200] = 123.456f;
    s.Phase[200] = 45;
  }
  // ReleaseOnPane is given no button, so the press must come first to record it; every release
  // lands at y 500.
  void Release(Pane pane, int button, float x) {
    PressOnPane(*app, pane, button);
    ReleaseOnPane(*app, ui, prompt, list.Panes(), pane, x, 500);
  }
};

TEST(MovePointer, ReadsTheBarLeftOfEachStrokeIntoTheMonitor) {
  PointerFixture f;
  MovePointer(*f.app, f.monitor, Pane::Price, 862, 250);  // reads bar 201, beyond LastBar
  // Past LastBar nothing is read: field 0 keeps its caption and the monitor is sent no field.
  EXPECT_EQ(f.app->view.MonitorFields[0], "Date");
  EXPECT_TRUE(f.monitor.fields.empty());

  MovePointer(*f.app, f.monitor, Pane::Price, 858, 250);  // bar 200
  // Open 0.5 shows as "   .50" with no leading zero, close 123.456 rounds to 123.46, and the last
  // field is the cursor's value: 110 − 250 / 1000 × 20 = 105 on the 90..110 scale.
  const std::vector<std::string> expected = {" 980105     ", "   .50     ", "101.00     ", "99.00     ",
                                             "123.46     ",  "20.00     ",  "45.00     ",  "105.00     "};
  // The view's copy and the monitor must agree on each field.
  for (int k = 0; k < kMonitorFieldCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(f.app->view.MonitorFields[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(k)]);
    EXPECT_EQ(f.monitor.fields[static_cast<MonitorField>(k)], expected[static_cast<std::size_t>(k)]);
  }
}

TEST(MovePointer, CursorValueFollowsThePaneScale) {
  const struct {
    Pane pane;
    float y;
    const char* cursor;
  } cases[] = {
      {Pane::Price, 250, "105.00     "},
      {Pane::Sine, 250, "   .50     "},
      {Pane::Sine, 1000, " -1.00     "},
      {Pane::Phase, 750, "90.00     "},
      {Pane::Cycle, 600, "20.00     "},
  };
  // Each pane gets a fresh fixture. The sine pane runs from 1 at y 0 to −1 at y 1000, so y 250
  // reads 1 − 250 / 500 = 0.5.
  for (const auto& c : cases) {
    SCOPED_TRACE(PaneName(c.pane));
    PointerFixture f;
    MovePointer(*f.app, f.monitor, c.pane, 858, c.y);
    EXPECT_EQ(f.app->view.MonitorFields[7], c.cursor);
  }
  PointerFixture f;
  // The date pane has no move handler, so the monitor is left untouched.
  MovePointer(*f.app, f.monitor, Pane::Date, 858, 250);  // no move handler
  EXPECT_TRUE(f.monitor.fields.empty());
}

TEST(MovePointer, BarLeftOfFirstBarShowsEmptyFieldsAndTheScale) {
  // FirstBar 150, its stroke at x = 462; the slots below hold another security.
  const struct {
    const char* name;
    float x;
    const char* date;
  } cases[] = {
      {"bar 150, the first", 460, " 971231     "},
      {"bar 149", 452, ""},
      {"bar 105", 100, ""},
      {"left of bar 1", -800, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PointerFixture f;
    f.s.FirstBar = 150;
    f.s.BarDate[150] = 971231;
    // Bar 150's neighbours get another date so a read of the wrong slot shows. A bar b is read for
    // x in [stroke of b − 1, stroke of b): x 460 lies in [454, 462) and reads bar 150, x 452 reads
    // bar 149, below FirstBar.
    f.s.BarDate[149] = f.s.BarDate[151] = 990101;
    MovePointer(*f.app, f.monitor, Pane::Price, c.x, 250);
    EXPECT_EQ(f.app->view.MonitorFields[0], c.date);
    // Fields 1 to 6 are blank exactly when the date is; the last field, the cursor, is checked on
    // its own.
    for (int k = 1; k < kMonitorFieldCount - 1; ++k)
      EXPECT_EQ(f.app->view.MonitorFields[static_cast<std::size_t>(k)].empty(), *c.date == '\0') << k;
    // Blank fields still reach the monitor, unlike the read past LastBar.
    EXPECT_EQ(f.monitor.fields[MonitorField::Close], f.app->view.MonitorFields[4]);
    EXPECT_EQ(f.app->view.MonitorFields[7], "105.00     ");  // the price scale reaches over the whole pane
  }
  PointerFixture f;
  f.s.LastBar = 0;  // nothing loaded: the captions stay
  MovePointer(*f.app, f.monitor, Pane::Price, -800, 250);
  EXPECT_EQ(f.app->view.MonitorFields[0], "Date");
  EXPECT_TRUE(f.monitor.fields.empty());
}

TEST(ReleaseOnPane, LeftReleaseMarksTheNearestStroke) {
  const struct {
    float x;
    int spectrumOn;
    std::vector<std::string> marks;
  } cases[] = {
      {862, 1, {"price line 862 0 862 1000 12 dashed 0", "sine line 862 0 862 1000 12 dashed 0",
                "phase line 862 0 862 1000 12 dashed 0", "price show", "sine show", "phase show"}},
      {858, 0, {"price line 862 0 862 1000 12 dashed 0", "sine line 862 0 862 1000 12 dashed 0",
                "phase line 862 0 862 1000 12 dashed 0", "price show", "sine show", "phase show",
                "cycle line 862 0 862 1000 12 dashed 0", "cycle show"}},
      {700, 1, {"price line 702 0 702 1000 12 dashed 0", "sine line 702 0 702 1000 12 dashed 0",
                "phase line 702 0 702 1000 12 dashed 0", "price show", "sine show", "phase show"}},
      {866, 0, {}},  // 10.5 spacings left of the axis: the prediction zone
  };
  // A left release marks the nearest stroke with a dashed line across price, sine and phase, then
  // shows them; the cycle pane is marked only with SpectrumOn 0, so nothing covers the heat map.
  // At x 866, (950 − 866) / 8 = 10.5 spacings from the axis, nothing is drawn.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    PointerFixture f;
    f.app->settings.SpectrumOn = static_cast<Integer>(c.spectrumOn);
    f.Release(Pane::Cycle, 1, c.x);
    EXPECT_EQ(f.list.ops, c.marks);
  }
  // 858 and 866 lie halfway between two strokes; ReleaseBar takes the right one of each, bar 200
  // and bar 201.
  EXPECT_EQ(ReleaseBar(ChartInputsOf(*PointerFixture().app), 862), 200);
  EXPECT_EQ(ReleaseBar(ChartInputsOf(*PointerFixture().app), 858), 200);
  EXPECT_EQ(ReleaseBar(ChartInputsOf(*PointerFixture().app), 866), 201);
}

TEST(ReleaseOnPane, RightReleaseOnThePricePaneDrawsThePredictionLeftOfTheZone) {
  PointerFixture f;
  f.Release(Pane::Price, 2, 858);  // bar 200, 11.5 spacings: inside the zone
  EXPECT_EQ(f.app->view.PredictionBar, 200);
  EXPECT_TRUE(f.list.ops.empty());

  // 700 is nearest the stroke at 702, twenty spacings left of 862, so bar 180; here the prediction
  // draws ten price lines starting from that stroke.
  f.Release(Pane::Price, 2, 700);  // bar 180
  EXPECT_EQ(f.app->view.PredictionBar, 180);
  ASSERT_EQ(f.Ops("price line").size(), 10u);
  EXPECT_TRUE(f.list.ops.front().starts_with("price line 702 "));
  EXPECT_EQ(f.list.ops.back(), "price show");

  f.list.ops.clear();
  // A right release on the sine pane predicts nothing.
  f.Release(Pane::Sine, 2, 700);  // other panes: no prediction
  EXPECT_TRUE(f.list.ops.empty());
}

TEST(ReleaseOnPane, WizardTakesBarsOfTheSecurityAfterItsFirstAndWaitsOtherwise) {
  const struct {
    const char* name;
    int firstBar;
    Pane pane;
    float x;
    bool advised;
  } cases[] = {
      {"bar 200", 1, Pane::Price, 862, true},
      {"bar 201 in the prediction zone", 1, Pane::Sine, 866, false},
      {"a bar left of bar 2", 1, Pane::Phase, -800, false},
      {"the date pane: bar 0", 1, Pane::Date, 862, false},
      {"bar 151, the one after FirstBar", 150, Pane::Cycle, 470, true},
      {"bar 150, FirstBar: the bar before is not the security's", 150, Pane::Price, 462, false},
      {"bar 120, below FirstBar", 150, Pane::Sine, 222, false},
  };
  // A pick needs a bar after FirstBar and no later than LastBar, and the date pane gives bar 0. An
  // accepted pick shows one message, ends pick mode and sets the arrow cursor; a refused one
  // changes none of these, so the Wizard keeps waiting.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PointerFixture f;
    f.s.FirstBar = static_cast<Integer>(c.firstBar);
    f.app->shell.WizardPickMode = 1;
    f.Release(c.pane, 2, c.x);
    EXPECT_EQ(f.ui.messages.size(), c.advised ? 1u : 0u);
    EXPECT_EQ(f.app->shell.WizardPickMode, c.advised ? 0 : 1);
    EXPECT_EQ(f.ui.cursors, c.advised ? std::vector<Cursor>{Cursor::Arrow} : std::vector<Cursor>{});
    EXPECT_TRUE(f.list.ops.empty());  // neither prediction nor marker
  }
}

}  // namespace
}  // namespace tide
