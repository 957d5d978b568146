// The Customize panel and FilePanel's settings controls.
#include "shell/customize_panel.h"

#include <gtest/gtest.h>

#include "shell/settings_file.h"
#include "shell/shell_test_support.h"
#include "shell/toolbar_commands.h"
#include "shell/window_layout.h"

namespace tide {
namespace {

// Line n (1-based) of the Setup.DAT text, without its line end.
std::string SetupLine(const std::optional<std::string>& text, int n) {
  // A missing file gives a marker string, so comparisons fail visibly instead of reading an empty
  // optional.
  if (!text) return "<no file>";
  std::size_t start = 0;
  // Each step jumps past the next CR LF, so line n starts after n-1 of them.
  for (int k = 1; k < n; ++k) start = text->find("\r\n", start) + 2;
  // On a last line without CR LF, find returns npos and substr takes the rest of the text.
  return text->substr(start, text->find("\r\n", start) - start);
}

TEST(SettingsControls, SetControlsShowsTheFileInTheControls) {
  ShellFixture f;
  f.home.Write("Setup.DAT", " 1\r\n 0\r\n 1\r\n 2\r\n 0\r\n 1\r\n 1\r\n 8\r\n 3\r\n 9\r\n 12\r\n 4\r\n 2\r\n"
                            " 1\r\n 4\r\n 1\r\n 12\r\n 1\r\n 1\r\n 1\r\n 5\r\n 7\r\n 3\r\n 1\r\n");
  // Loading and showing the settings resets PortfolioIndex to -1.
  f.app->shell.PortfolioIndex = 3;
  GetSetup(*f.app, f.ui);
  SetControls(*f.app, f.customize, f.files);
  // The indicator panes are a bit sum: spectrum 1, phase 2, sinewave 4. So 5 means sinewave and
  // spectrum without phase, and 7 means all three.
  EXPECT_EQ(f.app->settings.IndicatorPanes, 5);
  EXPECT_TRUE(f.customize.checked[CustomizeBox::SinewaveBox]);
  EXPECT_FALSE(f.customize.checked[CustomizeBox::PhaseBox]);
  EXPECT_TRUE(f.customize.checked[CustomizeBox::SpectrumBox]);
  // PriceLineWidth shows in both price-line displays.
  EXPECT_EQ(f.customize.widthCaptions[LineOption::CycleMode], " 3");
  EXPECT_EQ(f.customize.widthCaptions[LineOption::TrendMode], " 3");
  EXPECT_EQ(f.customize.widthCaptions[LineOption::FastMovingAverage], " 4");
  EXPECT_EQ(f.customize.widthCaptions[LineOption::Prediction], " 7");
  EXPECT_EQ(f.customize.swatches[LineOption::TrendMode], 12);
  EXPECT_EQ(f.customize.swatches[LineOption::Phase], 5);
  // Date Scale 2 selects neither button.
  EXPECT_FALSE(f.customize.checked[CustomizeBox::DateScaleOnOption]);
  EXPECT_FALSE(f.customize.checked[CustomizeBox::DateScaleOffOption]);
  EXPECT_TRUE(f.customize.checked[CustomizeBox::SpectrumOffOption]);
  EXPECT_TRUE(f.customize.checked[CustomizeBox::LineOnClosesOption]);
  EXPECT_FALSE(f.customize.checked[CustomizeBox::BarsOption]);
  EXPECT_TRUE(f.files.checked[FileBox::FastLoad]);
  EXPECT_FALSE(f.files.checked[FileBox::FullFileLoad]);
  EXPECT_TRUE(f.files.checked[FileBox::SaveToFile]);
  EXPECT_EQ(f.app->shell.PortfolioIndex, -1);
}

// With a line option selected, moving a bar changes that line's setting at once and only its own
// caption or swatch. SaveSettings then writes the value at the listed Setup.DAT line.
TEST(SettingsControls, BarsSetTheSelectedLineAtOnce) {
  struct Case {
    const char* name;
    CustomizeBox option;  // none selected when it is not a line option
    bool widthBar;
    int value;
    int setupLine;
    std::vector<std::pair<LineOption, std::string>> captions;
    std::vector<std::pair<LineOption, int>> swatches;
  };
  const Case cases[] = {
      {"Trend Mode width shows in both price-line displays", CustomizeBox::TrendModeOption, true, 4, 9,
       {{LineOption::CycleMode, " 4"}, {LineOption::TrendMode, " 4"}}, {}},
      {"Phase colour paints the Phase swatch", CustomizeBox::PhaseOption, false, 12, 21, {}, {{LineOption::Phase, 12}}},
      {"Slow Moving Average width", CustomizeBox::SlowMovingAverageOption, true, 10, 14,
       {{LineOption::SlowMovingAverage, " 10"}}, {}},
      {"Prediction colour", CustomizeBox::PredictionOption, false, 0, 23, {}, {{LineOption::Prediction, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellFixture f;
    SelectOption(*f.app, c.option);
    if (c.widthBar) {
      MoveWidthBar(*f.app, f.customize, c.value);
    } else {
      MoveColorBar(*f.app, f.customize, c.value);
    }
    // Exactly the listed captions and swatches appear; no other line's display is touched.
    EXPECT_EQ(f.customize.widthCaptions.size(), c.captions.size());
    for (const auto& [line, caption] : c.captions) EXPECT_EQ(f.customize.widthCaptions[line], caption);
    EXPECT_EQ(f.customize.swatches.size(), c.swatches.size());
    for (const auto& [line, color] : c.swatches) EXPECT_EQ(f.customize.swatches[line], color);
    SaveSettings(*f.app, f.ui);
    // Each Setup.DAT line holds its value between single blanks.
    EXPECT_EQ(SetupLine(f.HomeText("Setup.DAT"), c.setupLine), " " + std::to_string(c.value) + " ");
  }
}

// With no line selected, both bars change nothing; selecting a line does not apply the current bar
// positions to it.
TEST(SettingsControls, BarsChangeNothingWithoutALineAndLinesDoNotMoveBars) {
  ShellFixture f;
  const Settings before = f.app->settings;
  MoveWidthBar(*f.app, f.customize, 7);
  MoveColorBar(*f.app, f.customize, 14);
  EXPECT_TRUE(f.customize.widthCaptions.empty());
  EXPECT_TRUE(f.customize.swatches.empty());
  EXPECT_EQ(f.app->settings.PriceLineWidth, before.PriceLineWidth);
  // Choosing a line keeps its settings until a bar moves again.
  SelectOption(*f.app, CustomizeBox::SinewaveOption);
  EXPECT_EQ(f.app->settings.SineWidth, before.SineWidth);
  EXPECT_EQ(f.app->settings.SineColor, before.SineColor);
  MoveColorBar(*f.app, f.customize, 14);
  EXPECT_EQ(f.app->settings.SineColor, 14);
  EXPECT_EQ(f.app->settings.SineWidth, before.SineWidth);
}

// The load options and SaveToFile apply as soon as they are clicked.
TEST(SettingsControls, LoadOptionsAndSaveToFileTakeEffectAtOnce) {
  ShellFixture f;
  SelectOption(*f.app, FileBox::FastLoad);
  EXPECT_EQ(f.app->settings.FastLoad, 1);
  SelectOption(*f.app, FileBox::FullFileLoad);
  EXPECT_EQ(f.app->settings.FastLoad, 0);
  SetCheckBox(*f.app, FileBox::SaveToFile, true);
  EXPECT_EQ(f.app->settings.SaveToFile, 1);
  SetCheckBox(*f.app, FileBox::SaveToFile, false);
  EXPECT_EQ(f.app->settings.SaveToFile, 0);
  // The option pairs and Indicators wait for "Set and Exit".
  SelectOption(*f.app, CustomizeBox::LineOnClosesOption);
  SetCheckBox(*f.app, CustomizeBox::PhaseBox, false);
  EXPECT_EQ(f.app->settings.PriceStyle, 0);
  // 7 is the default with all three indicator panes shown.
  EXPECT_EQ(f.app->settings.IndicatorPanes, 7);
}

TEST(SettingsControls, SetAndExitTakesTheOptionsSavesAndRearrangesThePanes) {
  ShellFixture f;
  f.app->panels.layout = ControlPositions({0, 0, 12000, 9000}, 600, 7);
  f.customize.shown = true;
  SelectOption(*f.app, CustomizeBox::LineOnClosesOption);
  SelectOption(*f.app, CustomizeBox::DateScaleOffOption);
  SetCheckBox(*f.app, CustomizeBox::SinewaveBox, false);
  SetCheckBox(*f.app, CustomizeBox::PhaseBox, false);
  // Set and Exit applies the waiting options, saves Setup.DAT, lays out the panes from
  // IndicatorPanes 1, hides the panel, yields twice and redraws once.
  ApplyCustomize(*f.app, f.ui, f.customize, f.window);

  const Settings& s = f.app->settings;
  EXPECT_EQ(s.PriceStyle, 1);
  EXPECT_EQ(s.DateScaleOn, 0);
  EXPECT_EQ(s.SpectrumOn, 1);
  EXPECT_EQ(s.IndicatorPanes, 1);
  const auto text = f.HomeText("Setup.DAT");
  EXPECT_EQ(SetupLine(text, 1), " 0 ");
  EXPECT_EQ(SetupLine(text, 3), " 1 ");
  EXPECT_EQ(SetupLine(text, 4), " 0 ");
  EXPECT_EQ(SetupLine(text, 6), " 1 ");
  // Only the spectrum pane is left, at the bottom of the chart area.
  const float h = f.app->panels.layout.chartArea.height;
  EXPECT_EQ(f.window.bounds[WindowPart::CyclePane], (TwipsRect{0, 0.87f * h, 12000, 0.13f * h}));
  EXPECT_EQ(f.window.bounds[WindowPart::SinePane].height, 0);
  EXPECT_EQ(f.window.bounds[WindowPart::PricePane].height, 0.83f * h);
  EXPECT_FALSE(f.customize.Visible());
  EXPECT_EQ(f.ui.yields, 2);
  EXPECT_EQ(f.charts.calls, std::vector<std::string>{"redraw"});
}

// Toolbar spacing changes BarSpacing in memory by doubling or halving: 8 goes to 16, then two
// decreases give 4. Setup.DAT changes only on Set and Exit or on Exit.
TEST(SettingsControls, SpacingFromTheToolbarIsSavedOnlyBySetAndExitOrExit) {
  ShellFixture f;
  SaveSettings(*f.app, f.ui);
  RunToolbarCommand(*f.app, f.ui, f.views, "Increase Spacing");
  EXPECT_EQ(f.app->settings.BarSpacing, 16);
  EXPECT_EQ(SetupLine(f.HomeText("Setup.DAT"), 8), " 8 ");
  ApplyCustomize(*f.app, f.ui, f.customize, f.window);
  EXPECT_EQ(SetupLine(f.HomeText("Setup.DAT"), 8), " 16 ");
  RunToolbarCommand(*f.app, f.ui, f.views, "Decrease Spacing");
  RunToolbarCommand(*f.app, f.ui, f.views, "Decrease Spacing");
  EXPECT_EQ(SetupLine(f.HomeText("Setup.DAT"), 8), " 16 ");
  RunToolbarCommand(*f.app, f.ui, f.views, "Exit");
  EXPECT_EQ(SetupLine(f.HomeText("Setup.DAT"), 8), " 4 ");
  EXPECT_TRUE(f.window.ended);
}

// "Show trades" is kept in Trades.DAT, written only when the box changed.
TEST(CustomizePanel, ShowTradesIsKeptApartFromSetupDat) {
  // Trades.DAT is not written while the box is unchanged. Once written it holds one line (" 1
  // \r\n"), and Setup.DAT keeps its 24 lines, so ShowTrades is not among them.
  ShellFixture f;
  SetControls(*f.app, f.customize, f.files);
  EXPECT_FALSE(f.customize.checked[CustomizeBox::ShowTradesBox]);
  ApplyCustomize(*f.app, f.ui, f.customize, f.window);
  EXPECT_FALSE(f.HomeText("Trades.DAT").has_value());

  SetCheckBox(*f.app, CustomizeBox::ShowTradesBox, true);
  EXPECT_EQ(f.app->settings.ShowTrades, 0);  // not before Set and Exit
  ApplyCustomize(*f.app, f.ui, f.customize, f.window);
  EXPECT_EQ(f.app->settings.ShowTrades, 1);
  EXPECT_EQ(f.HomeText("Trades.DAT"), " 1 \r\n");
  const std::string setup = f.HomeText("Setup.DAT").value_or("");
  EXPECT_EQ(std::count(setup.begin(), setup.end(), '\n'), 24);
  EXPECT_EQ(f.charts.calls.back(), "redraw");

  SetCheckBox(*f.app, CustomizeBox::ShowTradesBox, false);
  ApplyCustomize(*f.app, f.ui, f.customize, f.window);
  EXPECT_EQ(f.HomeText("Trades.DAT"), " 0 \r\n");
}

}  // namespace
}  // namespace tide
