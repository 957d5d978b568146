// tide98 render through the display list: the arguments, the settings it
// draws with, the sources it loads, the file it writes; and the picture's layout.
#include "cli/render_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/command_line.h"
#include "cli/command_outcome.h"
#include "shell/settings_file.h"
#include "io/file_bytes.h"
#include "support/temp_folder.h"
#include "writers/ascii_writer.h"
#include "writers/sample_series.h"

namespace tide {
namespace {

// A folder with a 300-bar cycle (A.TXT) and an empty home folder.
struct RenderFolder : TempFolder {
  const std::string sample = Write("A.TXT", AsciiFileText(CycleBars(300, 20, 5), "A"));
  const std::string home = File("home");
  const std::string ops = File("ops.txt");

  // render --home home ARGS... --ops ops, which succeeds; the display list's text.
  std::string Ops(std::vector<std::string> args) const {
    args.insert(args.begin(), {"render", "--home", home});
    args.insert(args.end(), {"--ops", ops});
    const Outcome run = Command(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");  // quiet when all is well
    return ReadFileBytes(ops).value_or("");
  }
  // Setup.DAT of the default settings but for the given {line, value} pairs.
  void WriteSetup(std::initializer_list<std::pair<int, int>> changes) const {
    Settings settings;
    std::array<std::int16_t, kSetupValueCount> values{};
    const auto slots = SetupSlots(settings);
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = *slots[k];
    for (const auto& [line, value] : changes) values[line - 1] = static_cast<std::int16_t>(value);
    std::filesystem::create_directories(home);
    WriteFileAtomically(home + "/Setup.DAT", SetupFileText(values));
  }
};

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(RenderCommand, BadArgumentsExitTwoWithOneLineAndWriteNothing) {
  RenderFolder folder;
  const std::string out = folder.File("out.txt");
  folder.Write("out.txt", "kept");
  const std::vector<std::vector<std::string>> cases = {
      {"--spacing", "0", folder.sample, "--ops", out},
      {"--spacing", "33", folder.sample, "--ops", out},
      {"--spacing", "8x", folder.sample, "--ops", out},
      {"--size", "199x150", folder.sample, "--ops", out},
      {"--size", "200x149", folder.sample, "--ops", out},
      {"--size", "800", folder.sample, "--ops", out},
      {"--size", "9000x600", folder.sample, "--ops", out},
      {"--view-end", "0", folder.sample, "--ops", out},
      {"--view-end", "305", folder.sample, "--ops", out},  // bars 5..304
      {"--view-end", "last", folder.sample, "--ops", out},
      {folder.sample},
      {folder.sample, "--ops", out, "--png", out},
      {"--ops", out},
      {"--type", "paper", folder.sample, "--ops", out},
      {folder.sample, "--ops"},
  };
  for (std::vector<std::string> args : cases) {
    std::string trace;
    for (const std::string& arg : args) trace += arg + ' ';
    SCOPED_TRACE(trace);
    args.insert(args.begin(), {"render", "--home", folder.home});
    const Outcome run = Command(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.rfind("tide98: ", 0), 0u);
    EXPECT_EQ(ReadFileBytes(out), "kept");
  }
}

TEST(RenderCommand, SpacingAndViewEndOverrideTheView) {
  RenderFolder folder;
  const std::string byDefault = folder.Ops({folder.sample});
  EXPECT_TRUE(folder.Ops({"--view-end", "304", folder.sample}) == byDefault);  // the last bar by default
  EXPECT_FALSE(folder.Ops({"--view-end", "250", folder.sample}) == byDefault);
  EXPECT_TRUE(folder.Ops({"--spacing", "8", folder.sample}) == byDefault);  // Setup.DAT's default
  // The bars' pen width follows the spacing: 4 from 32 up, 2 up to 4.
  EXPECT_GT(CountOf(folder.Ops({"--spacing", "32", folder.sample}), " solid 4\n"), 20u);
  EXPECT_GT(CountOf(folder.Ops({"--spacing", "4", folder.sample}), " 9 solid 2\n"), 20u);
}

TEST(RenderCommand, DrawsWithTheSettingsOfTheHomeFolder) {
  RenderFolder folder;
  const std::string byDefault = folder.Ops({folder.sample});
  EXPECT_GT(CountOf(byDefault, "cycle box "), 1000u);
  folder.WriteSetup({{5, 0}});  // SpectrumOn
  EXPECT_EQ(CountOf(folder.Ops({folder.sample}), "cycle box "), 0u);
  folder.WriteSetup({{10, 13}});  // CycleModeColor
  EXPECT_GT(CountOf(folder.Ops({folder.sample}), " 13 solid 3\n"), 20u);
}

// The stop as dots of colour 5 and width 3 once Trades.DAT says so; none before.
TEST(RenderCommand, DrawsTheTradesWhenTheHomeFolderSaysSo) {
  RenderFolder folder;
  EXPECT_EQ(CountOf(folder.Ops({folder.sample}), " 5 solid 3\n"), 0u);
  std::filesystem::create_directories(folder.home);
  WriteFileAtomically(folder.home + "/Trades.DAT", " 1 \r\n");
  EXPECT_GT(CountOf(folder.Ops({folder.sample}), " 5 solid 3\n"), 20u);
}

// The charts' golden display lists, drawn by the whole command: the same load,
// the same settings from Setup.DAT and the options, the same list to the byte.
TEST(RenderCommand, DrawsTheGoldenDisplayLists) {
  const std::string samples = TIDE_SOURCE_DIR "/data/samples/ascii/";
  const std::string golden = TIDE_SOURCE_DIR "/tests/charts/golden/";
  RenderFolder folder;
  EXPECT_TRUE(folder.Ops({samples + "CYCLE20.TXT"}) == ReadFileBytes(golden + "cycle20_spacing8_bars_heatmap.ops"));
  EXPECT_TRUE(folder.Ops({"--view-end", "100", samples + "TRENDCYC.TXT"}) ==
              ReadFileBytes(golden + "trendcyc_start_spacing8_bars_heatmap.ops"));
  folder.WriteSetup({{5, 0}, {6, 1}});  // SpectrumOn 0, PriceStyle "Line on Closes"
  EXPECT_TRUE(folder.Ops({"--spacing", "2", samples + "TRENDCYC.TXT"}) ==
              ReadFileBytes(golden + "trendcyc_spacing2_closes.ops"));
}

TEST(RenderCommand, AFailingSourceIsReportedAndTheRestDrawn) {
  RenderFolder folder;
  const std::string bad = folder.Write("BAD.TXT", "only\r\ntwo lines\r\n");
  const std::string alone = folder.Ops({folder.sample});
  std::ostringstream out, err;
  const int status =
      RunCommandLine({"render", "--home", folder.home, "missing:1", bad, folder.sample, "--ops", folder.ops}, out, err);
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.str().find("tide98: missing:1: "), std::string::npos);
  EXPECT_NE(err.str().find("ASCII File Warning: "), std::string::npos);
  EXPECT_TRUE(ReadFileBytes(folder.ops) == alone);
}

TEST(RenderCommand, OutputThatCannotBeWrittenOrMadeFails) {
  RenderFolder folder;
  Outcome run = Command({"render", folder.sample, "--ops", folder.File("missing/ops.txt")});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot write"), std::string::npos);
  // Without the platform's image maker there are no images.
  run = Command({"render", "--home", folder.home, folder.sample, "--png", folder.File("chart.png")});
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(ReadFileBytes(folder.File("chart.png")).has_value());
}

TEST(ChartPictureFor, PanesTileTheChartAreaBelowTheToolbar) {
  // 1600x1000 pixels: the chart area is 15000 - 600 - 320 twips high, 938.7 pixels.
  struct Case {
    int indicatorPanes;
    int priceBottom;
    std::array<bool, 3> shown;  // sine, phase, cycle
  };
  const Case cases[] = {
      {7, 573, {true, true, true}},
      {0, 939, {false, false, false}},
      {1, 817, {false, false, true}},
      {6, 695, {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.indicatorPanes);
    const ChartPicture picture = ChartPictureFor(1600, 1000, 600, c.indicatorPanes);
    EXPECT_EQ(picture.width, 1600);
    EXPECT_EQ(picture.height, 1000);
    const auto& panes = picture.panes;
    EXPECT_EQ(panes[0], (PixelRect{0, 0, 1600, 38}));
    EXPECT_EQ(panes[1], (PixelRect{0, 38, 1600, c.priceBottom - 38}));
    int bottom = c.priceBottom;
    for (int k = 0; k < 3; ++k) {
      const PixelRect& pane = panes[2 + k];
      EXPECT_EQ(pane.height > 0, c.shown[k]) << k;
      if (!c.shown[k]) continue;
      EXPECT_EQ(pane.top, bottom) << k;  // touching the pane above
      EXPECT_EQ(pane.width, 1600);
      bottom = pane.top + pane.height;
    }
    EXPECT_EQ(bottom, 939);
  }
}

}  // namespace
}  // namespace tide
