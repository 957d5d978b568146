// The full redraw: date scale, price axis, bar colours, degenerate scales and
// the order of the steps.
#include "charts/redraw_charts.h"
#include "charts/pane_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "shell/analysis_run.h"
#include "cli/data_source.h"
#include "charts/chart_fixture.h"
#include "charts/chart_view.h"

namespace tide {
namespace {

// The blank-separated words of a line (of a line or box: texts have none).
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The text of a text line, without its quotes.
std::string Quoted(const std::string& op) {
  const std::size_t open = op.find('"');
  return op.substr(open + 1, op.size() - open - 2);
}

// How many lines of pane run from top to bottom at one x with the pen given
// as "COLOUR STYLE WIDTH".
int CountVerticals(const std::vector<std::string>& ops, const std::string& pane, const std::string& pen) {
  int count = 0;
  for (const std::string& op : ops) {
    const std::vector<std::string> w = Words(op);
    count += w.size() == 9 && w[0] == pane && w[1] == "line" && w[2] == w[4] && w[3] == "0" && w[5] == "1000" &&
                     w[6] + ' ' + w[7] + ' ' + w[8] == pen
                 ? 1
                 : 0;
  }
  return count;
}

// The leftmost x of what a display list draws: of its lines (the grid lines
// that run from the left edge aside), of its boxes and of its texts; none
// drawn leaves kNothing.
constexpr float kNothing = 1e9f;
struct LeftEdges {
  float line = kNothing, box = kNothing, text = kNothing;
};
LeftEdges LeftmostDrawing(const std::vector<std::string>& ops) {
  LeftEdges edges;
  for (const std::string& op : ops) {
    const std::vector<std::string> w = Words(op);
    if (w.size() < 4) continue;
    const float x1 = std::stof(w[2]);
    if (w[1] == "text") edges.text = std::min(edges.text, x1);
    if (w[1] == "box") edges.box = std::min({edges.box, x1, std::stof(w[4])});
    if (w[1] != "line") continue;
    const bool gridFromLeftEdge = x1 == 0 && w[3] == w[5];
    if (!gridFromLeftEdge) edges.line = std::min({edges.line, x1, std::stof(w[4])});
  }
  return edges;
}

TEST(RedrawCharts, DrawsNothingFromSlotsBelowFirstBar) {
  // 200 bars at spacing 8 show bars 91 to 200; months change at bars 101,
  // 121, 141, 161 and 181. The slots below FirstBar hold another security.
  const struct {
    int firstBar, priceStyle, spectrumOn;
    int monthLines;  // a change at bar 141 needs bar 140 to be the security's
  } cases[] = {
      {141, 0, 1, 2},
      {141, 1, 0, 2},
      {140, 1, 1, 3},
      {140, 0, 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "FirstBar " << c.firstBar << ", PriceStyle " << c.priceStyle
                                    << ", SpectrumOn " << c.spectrumOn);
    ChartFixture f;
    f.LoadBars(200);
    for (int bar = 1; bar < c.firstBar; ++bar) {
      f.s.BarOpen[bar] = f.s.BarHigh[bar] = f.s.BarLow[bar] = f.s.BarClose[bar] = 5000;
      f.s.FastMA[bar] = f.s.SlowMA[bar] = 5000;
      f.s.Phase[bar] = 300;
      f.s.DominantCycle[bar] = 45;
      SetMode(f.s.Mode[bar], kTrendMode);
    }
    f.s.FirstBar = static_cast<Integer>(c.firstBar);
    f.app->settings.PriceStyle = static_cast<Integer>(c.priceStyle);
    f.app->settings.SpectrumOn = static_cast<Integer>(c.spectrumOn);
    f.Redraw();

    const float firstX = static_cast<float>(BarX(ChartInputsOf(*f.app), c.firstBar));
    const LeftEdges edges = LeftmostDrawing(f.list.ops);
    // The first bar's open tick reaches two units less than half a spacing
    // left of its stroke; every line from bar i - 1 starts at FirstBar or later.
    EXPECT_EQ(edges.line, c.priceStyle == 0 ? firstX - 2 : firstX);
    EXPECT_EQ(edges.box, c.spectrumOn == 1 ? firstX - 8 : kNothing);  // the first bar's cells
    EXPECT_GT(edges.text, firstX);  // no month label at the first bar
    EXPECT_EQ(f.Ops("date line").size(), static_cast<std::size_t>(c.monthLines));
    EXPECT_EQ(f.Ops("cycle box").size(), c.spectrumOn == 1 ? (201u - c.firstBar) * 25 : 0u);
    // A dominant cycle segment per bar after the first, again over the spectrum.
    std::size_t cycleSegments = 0;
    for (const std::string& op : f.Ops("cycle line")) cycleSegments += op.ends_with(" 10 solid 2") ? 1 : 0;
    EXPECT_EQ(cycleSegments, (200u - c.firstBar) * (1u + c.spectrumOn));
  }
}

TEST(RedrawCharts, FastLoadAfterALongFileDrawsOnlyItsOwnBars) {
  // The long sample fills the store to bar 4999; the cycle sample, loaded
  // fast, is bars 254 to 404. At spacing 1 the view reaches bar 1.
  auto app = std::make_unique<AppState>();
  RecordingUi ui;
  RecordingViews screen;
  for (const char* sample : {"LONG4999.TXT", "CYCLE20.TXT"}) {
    SCOPED_TRACE(sample);
    std::string error;
    const std::string path = std::string(TIDE_SOURCE_DIR) + "/data/samples/ascii/" + sample;
    ASSERT_TRUE(SelectSource(*app, ui, *FormatNamed("ascii"), path, error)) << error;
    RunFromFileList(*app, ui, screen.files, screen.status);
    app->settings.FastLoad = 1;
  }
  ASSERT_EQ(app->store.FirstBar, 254);
  ASSERT_EQ(app->store.LastBar, 404);
  app->settings.BarSpacing = 1;
  DisplayList list;
  RedrawCharts(ChartInputsOf(*app), ui, list.Panes());

  const float firstX = static_cast<float>(BarX(ChartInputsOf(*app), 254));
  const LeftEdges edges = LeftmostDrawing(list.ops);
  EXPECT_EQ(edges.line, firstX);  // the stroke of bar 254; its ticks lie right of it at this spacing
  EXPECT_EQ(edges.box, firstX - 1);
  EXPECT_GT(edges.text, firstX);
  std::size_t cells = 0;
  for (const std::string& op : list.ops) cells += op.starts_with("cycle box") ? 1 : 0;
  EXPECT_EQ(cells, 151u * 25);
}

TEST(RedrawCharts, MonthLinesAndLabelsFollowSpacingAndDateScale) {
  const struct {
    int spacing, dateScaleOn;
    std::vector<std::string> labels;
    int dateLines, cycleMonthLines;
  } cases[] = {
      {8, 1, {"date text 470 0 8 \" December\"", "date text 550 0 8 \"  1998\"", "date text 710 0 8 \" February\""},
       3, 3},
      {4, 1, {"date text 710 0 8 \" Dec\"", "date text 750 0 8 \"  1998\"", "date text 830 0 8 \" Feb\""}, 3, 3},
      {1, 1, {}, 0, 0},
      {8, 0, {}, 0, 3},  // the cycle pane keeps its month lines
      {1, 0, {}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "spacing " << c.spacing << ", DateScaleOn " << c.dateScaleOn);
    ChartFixture f;
    // November 1997 from bar 1, which starts no month (the slot before it is
    // no bar of the security), December from bar 11, January 1998, February.
    f.LoadBars(60);
    for (int bar = 1; bar <= 10; ++bar) f.s.BarMonth[bar] = 11;
    f.app->settings.BarSpacing = static_cast<Integer>(c.spacing);
    f.app->settings.DateScaleOn = static_cast<Integer>(c.dateScaleOn);
    f.app->settings.SpectrumOn = 0;
    f.Redraw();
    EXPECT_EQ(f.Ops("date text"), c.labels);
    EXPECT_EQ(f.Ops("date line").size(), static_cast<std::size_t>(c.dateLines));
    EXPECT_EQ(CountVerticals(f.list.ops, "price", "8 dotted 1"), c.dateLines);
    // The first pass in the cycle pane is black and solid (as is the "now"
    // line), the second grey and dotted.
    EXPECT_EQ(CountVerticals(f.list.ops, "cycle", "0 solid 1"), c.dateLines + 1);
    EXPECT_EQ(CountVerticals(f.list.ops, "cycle", "8 dotted 1"), c.cycleMonthLines);
  }
}

TEST(RedrawCharts, AxisTicksAndLabelsFollowTheRange) {
  const struct {
    const char* name;
    float low, high, average;
    int ticks, labels;
    const char* firstLabel;  // the top one; both null without labels
    const char* lastLabel;
  } cases[] = {
      {"R = 2: one tick, one label", 100.2f, 100.8f, 100.5f, 1, 1, "  100", "  100"},
      {"1200 / 1100: ticks every 10, no label", 1100.2f, 1199.5f, 1150, 9, 0, nullptr, nullptr},
      {"R = 12: labels every 2 up to R - 2", 100.5f, 111.5f, 105, 11, 5, "  110", "  102"},
      {"R = 100 below 1000: 99 ticks of 1, labels every 10", 100.2f, 199.5f, 150, 99, 9, "  190", "  110"},
      {"R = 101: ticks every 2", 100.2f, 200.5f, 150, 50, 9, "  191", "  111"},
      {"R = 350: ticks every 5, labels every 20", 100.2f, 449.5f, 300, 69, 16, "  430", "  130"},
      // Above 999 ten-point ticks and hundred-point labels would smear.
      {"10,200 / 8,500: ticks every 20, labels every 100", 8500.2f, 10199.5f, 9500, 84, 16, "  10100", "  8600"},
      // An index future near 12,000: the scale spans its own prices, never
      // down to a floor of 10,000.
      {"12,200 / 11,500: ticks every 10, labels every 100", 11500.2f, 12199.5f, 11800, 69, 6, "  12100",
       "  11600"},
      {"12,000 / 8,000: ticks every 50, labels every 200", 8000.2f, 11999.5f, 10000, 79, 19, "  11800",
       "  8200"},
      {"12,000 / 0: ticks every 200, labels every 1000", 0.2f, 11999.5f, 6000, 59, 11, "  11000", "  1000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChartFixture f;
    f.LoadBars(60);
    for (int bar = 1; bar <= 60; ++bar) {
      f.s.BarLow[bar] = c.low;
      f.s.BarHigh[bar] = c.high;
      f.s.BarOpen[bar] = f.s.BarClose[bar] = f.s.FastMA[bar] = f.s.SlowMA[bar] = c.average;
    }
    f.Redraw();
    const std::vector<std::string> ticks = f.Ops("price line 960 ");
    EXPECT_EQ(ticks.size(), static_cast<std::size_t>(c.ticks));
    std::vector<std::string> labels;
    for (const std::string& op : f.Ops("price text")) labels.push_back(Quoted(op));
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(c.labels));
    if (c.labels > 0) {
      EXPECT_EQ(labels.front(), c.firstLabel);
      EXPECT_EQ(labels.back(), c.lastLabel);
    }
    if (c.ticks == 1) {
      EXPECT_EQ(ticks.front(), "price line 960 500 950 500 0 solid 1");
      EXPECT_EQ(f.Ops("price text").front(), "price text 950 476 0 \"  100\"");
    }
    if (c.ticks == 9) {
      EXPECT_EQ(ticks.front(), "price line 960 100 950 100 0 solid 1");
      EXPECT_EQ(ticks.back(), "price line 960 900 950 900 0 solid 1");
    }
  }
}

TEST(RedrawCharts, BarOfNeitherModeTakesTheColourOfTheBarToItsRight) {
  for (int style : {0, 1}) {
    SCOPED_TRACE(style == 0 ? "Bars" : "Line on Closes");
    ChartFixture f;
    f.LoadBars(60);
    f.app->settings.PriceStyle = static_cast<Integer>(style);
    f.app->settings.PriceLineWidth = 3;  // the bars' width at spacing 8, and no other line's
    SetMode(f.s.Mode[60], "");  // right-most: the axis colour
    SetMode(f.s.Mode[59], kTrendMode);
    SetMode(f.s.Mode[58], "");
    SetMode(f.s.Mode[57], kCycleMode);
    SetMode(f.s.Mode[56], "      ");
    f.Redraw();
    std::vector<std::string> colours;
    const std::size_t linesPerBar = style == 0 ? 3 : 1;
    std::size_t line = 0;
    for (const std::string& op : f.Ops("price line")) {
      const std::vector<std::string> words = Words(op);
      if (words[8] == "3" && line++ % linesPerBar == 0 && colours.size() < 5) colours.push_back(words[6]);
    }
    EXPECT_EQ(colours, (std::vector<std::string>{"0", "12", "12", "9", "9"}));
  }
}

TEST(RedrawCharts, EmptyScanAndNoSinewaveStillDraw) {
  ChartFixture f;
  f.LoadBars(20);
  f.s.ViewEndBar = 5;  // below FirstBar + 5: the scan covers no bar
  f.Redraw();
  EXPECT_EQ(f.s.HighestHigh, 1);
  EXPECT_EQ(f.s.LowestLow, 10000);
  EXPECT_EQ(f.Ops("price text"), std::vector<std::string>{"price text 950 476 0 \"  0\""});
  // Sinewave values in view but none scanned: the lines lie on the zero line.
  for (const std::string& op : f.Ops("sine line")) {
    const std::vector<std::string> words = Words(op);
    if (words[6] == "8" || words[6] == "0") continue;  // the grid and the "now" line
    EXPECT_EQ(words[3], "500") << op;
    EXPECT_EQ(words[5], "500") << op;
  }
  for (const std::string& op : f.list.ops) {
    EXPECT_EQ(op.find("nan"), std::string::npos) << op;
    EXPECT_EQ(op.find("inf"), std::string::npos) << op;
  }
}

TEST(RedrawCharts, StepsClearShowYieldAndSetPointersInOrder) {
  ChartFixture f;
  f.LoadBars(200);
  f.Redraw();
  std::vector<std::string> frames;
  for (const std::string& op : f.list.ops)
    if (op.ends_with(" clear") || op.ends_with(" show")) frames.push_back(op);
  EXPECT_EQ(frames, (std::vector<std::string>{
                        "date clear", "price clear", "sine clear", "phase clear", "cycle clear",
                        "sine show", "phase show", "cycle show",                             // fixed labels
                        "date show", "price show", "sine show", "phase show", "cycle show",  // the lines
                        "price show",                                                       // prediction
                        "cycle show",                                                       // spectrum
                    }));
  EXPECT_EQ(f.ui.calls, (std::vector<std::string>{"yield", "yield", "yield", "cursor", "default", "yield", "busy",
                                                  "cursor"}));
  EXPECT_EQ(f.ui.cursors.back(), Cursor::Arrow);
  EXPECT_EQ(f.app->view.PredictionBar, 200);
  // The fixed labels in black beside the "now" line at the ViewEndBar stroke.
  EXPECT_EQ(f.Ops("phase text").front(), "phase text 862 178 0 \" 270\"");
  EXPECT_EQ(f.Ops("cycle text").back(), "cycle text 862 428 0 \"        Cycle\"");
}

}  // namespace
}  // namespace tide
