// The display lists of two samples at two settings, kept as fixtures in
// tests/charts/golden. TIDE_UPDATE_GOLDEN=1 rewrites them from the code.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "shell/analysis_run.h"
#include "charts/pane_charts.h"
#include "cli/data_source.h"
#include "charts/display_list_surface.h"
#include "charts/redraw_charts.h"
#include "io/file_bytes.h"
#include "support/recording_ui.h"
#include "support/recording_views.h"

namespace tide {
namespace {

struct GoldenCase {
  const char* name;
  const char* sample;
  int spacing, spectrumOn, priceStyle;
  int viewEnd;  // 0: LastBar, as after a load
};
const GoldenCase kGoldenCases[] = {
    {"cycle20_spacing8_bars_heatmap", "CYCLE20.TXT", 8, 1, 0, 0},
    {"cycle20_spacing2_closes", "CYCLE20.TXT", 2, 0, 1, 0},
    // The start of the trend sample: empty bars 1 to 4, the unanalysed
    // first bar, the trend-mode bars and the change to cycle mode.
    {"trendcyc_start_spacing8_bars_heatmap", "TRENDCYC.TXT", 8, 1, 0, 100},
    {"trendcyc_spacing2_closes", "TRENDCYC.TXT", 2, 0, 1, 0},
};

// Loads and analyses the sample as `tide98 analyze` does, then redraws.
std::vector<std::string> DrawSample(const GoldenCase& c) {
  auto app = std::make_unique<AppState>();
  RecordingUi ui;
  RecordingViews screen;
  std::string error;
  const std::string path = std::string(TIDE_SOURCE_DIR) + "/data/samples/ascii/" + c.sample;
  EXPECT_TRUE(SelectSource(*app, ui, *FormatNamed("ascii"), path, error)) << error;
  RunFromFileList(*app, ui, screen.files, screen.status);
  app->settings.BarSpacing = static_cast<Integer>(c.spacing);
  app->settings.SpectrumOn = static_cast<Integer>(c.spectrumOn);
  app->settings.PriceStyle = static_cast<Integer>(c.priceStyle);
  if (c.viewEnd != 0) app->store.ViewEndBar = static_cast<Integer>(c.viewEnd);
  DisplayList list;
  RedrawCharts(ChartInputsOf(*app), ui, list.Panes());
  return list.ops;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Two lines draw the same when their words agree, numbers within 0.01 pane
// units (whole numbers, colours and widths, so exactly); a text's quoted part
// must match as it is.
bool SameDrawing(const std::string& a, const std::string& b) {
  const std::size_t quoteA = a.find('"');
  const std::size_t quoteB = b.find('"');
  if (quoteA != quoteB) return false;
  if (quoteA != std::string::npos && a.substr(quoteA) != b.substr(quoteB)) return false;
  std::istringstream inA(a.substr(0, quoteA)), inB(b.substr(0, quoteB));
  std::string wordA, wordB;
  while (true) {
    const bool moreA = static_cast<bool>(inA >> wordA);
    const bool moreB = static_cast<bool>(inB >> wordB);
    if (moreA != moreB) return false;
    if (!moreA) return true;
    if (wordA == wordB) continue;
    char* endA = nullptr;
    char* endB = nullptr;
    const double x = std::strtod(wordA.c_str(), &endA);
    const double y = std::strtod(wordB.c_str(), &endB);
    if (*endA != '\0' || *endB != '\0' || !(std::fabs(x - y) <= 0.01)) return false;
  }
}

TEST(GoldenDisplayLists, SamplesDrawAsTheFixturesSay) {
  const char* update = std::getenv("TIDE_UPDATE_GOLDEN");
  for (const GoldenCase& c : kGoldenCases) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string(TIDE_SOURCE_DIR) + "/tests/charts/golden/" + c.name + ".ops";
    const std::vector<std::string> drawn = DrawSample(c);
    if (update != nullptr && std::string(update) == "1") {
      std::string text;
      for (const std::string& op : drawn) text += op + '\n';
      ASSERT_TRUE(WriteFileAtomically(path, text));
      continue;
    }
    const std::optional<std::string> fixture = ReadFileBytes(path);
    ASSERT_TRUE(fixture.has_value()) << path << " is missing: run with TIDE_UPDATE_GOLDEN=1";
    const std::vector<std::string> expected = Lines(*fixture);
    for (std::size_t k = 0; k < std::min(drawn.size(), expected.size()); ++k) {
      ASSERT_TRUE(SameDrawing(drawn[k], expected[k]))
          << "line " << k + 1 << "\n  drawn:    " << drawn[k] << "\n  expected: " << expected[k];
    }
    EXPECT_EQ(drawn.size(), expected.size());
  }
}

TEST(GoldenDisplayLists, LinesCompareWithinAHundredthOfAUnit) {
  EXPECT_TRUE(SameDrawing("price line 1 2.004 3 4 0 solid 1", "price line 1 2 3 4 0 solid 1"));
  EXPECT_FALSE(SameDrawing("price line 1 2.02 3 4 0 solid 1", "price line 1 2 3 4 0 solid 1"));
  EXPECT_FALSE(SameDrawing("price line 1 2 3 4 0 solid 1", "price line 1 2 3 4 1 solid 1"));
  EXPECT_FALSE(SameDrawing("price line 1 2 3 4 0 solid 1", "price line 1 2 3 4 0 dotted 1"));
  EXPECT_FALSE(SameDrawing("date text 1 2 8 \" May\"", "date text 1 2 8 \"May\""));
  EXPECT_FALSE(SameDrawing("price line 1 2 3 4 0 solid 1", "price line 1 2 3 4 0 solid"));
}

}  // namespace
}  // namespace tide
