// The Customize panel and FilePanel's settings controls.
#include "shell/customize_panel.h"

#include <algorithm>

#include "shell/settings_file.h"
#include "shell/trades_setting.h"
#include "shell/window_layout.h"
#include "engine/number_text.h"

namespace tide {
namespace {

// The bars' ranges. MoveWidthBar and MoveColorBar clamp every value into them, so a width of 0 is
// stored as 1 and a colour of 20 as 15.
constexpr int kWidthBarLow = 1, kWidthBarHigh = 10;
constexpr int kColorBarLow = 0, kColorBarHigh = 15;

// The settings of each line of "Set Line Width and Color", in LineOption order.
struct LineSettings {
  // Pointers to members let one loop in SetControls, and the bar handlers, read or write the right
  // Settings field for any line index.
  std::int16_t Settings::*widthSetting;
  std::int16_t Settings::*colorSetting;
};
// Indexed by LineOption, so the rows must follow that enum and the order LineOptionBox assumes.
// The first two rows share PriceLineWidth and differ only in colour.
const LineSettings kLines[kLineOptionCount] = {
    {&Settings::PriceLineWidth, &Settings::CycleModeColor}, {&Settings::PriceLineWidth, &Settings::TrendModeColor},
    {&Settings::FastMAWidth, &Settings::FastMAColor},       {&Settings::SlowMAWidth, &Settings::SlowMAColor},
    {&Settings::LeadSineWidth, &Settings::LeadSineColor},   {&Settings::SineWidth, &Settings::SineColor},
    {&Settings::PhaseWidth, &Settings::PhaseColor},         {&Settings::PredictionWidth, &Settings::PredictionColor},
};

// The option pairs: which state each button sets and which value selects it.
struct PairButtons {
  // first selects PairChoice::First and second PairChoice::Second; choice is the CustomizeState
  // field both buttons write.
  CustomizeBox first, second;
  PairChoice CustomizeState::*choice;
};
const PairButtons kPairs[] = {
    {CustomizeBox::BarsOption, CustomizeBox::LineOnClosesOption, &CustomizeState::Style},
    {CustomizeBox::SpectrumOnOption, CustomizeBox::SpectrumOffOption, &CustomizeState::Spectrum},
    {CustomizeBox::DateScaleOnOption, CustomizeBox::DateScaleOffOption, &CustomizeState::DateScale},
};

// "On" is 1 and "Off" 0; for the style "Bars" is 0 and "Line on Closes" 1.
PairChoice ChoiceFor(std::int16_t value, std::int16_t firstValue) {
  // For example, DateScaleOn 1 with firstValue 1 gives First, and 0 gives Second. PriceStyle 0
  // with firstValue 0 gives First (Bars), and 1 gives Second. A stored 5 gives None.
  if (value == firstValue) return PairChoice::First;
  if (value == 1 - firstValue) return PairChoice::Second;
  return PairChoice::None;
}

// With PairChoice::None both buttons are unchecked.
void ShowPair(CustomizeView& customize, const PairButtons& pair, PairChoice choice) {
  customize.SetChecked(pair.first, choice == PairChoice::First);
  customize.SetChecked(pair.second, choice == PairChoice::Second);
}

// These two lines draw the price line, so they share its width setting.
bool IsPriceLine(int line) {
  return line == static_cast<int>(LineOption::CycleMode) || line == static_cast<int>(LineOption::TrendMode);
}

}  // namespace

std::int16_t IndicatorPanesFromBoxes(const CustomizeState& boxes) {
  return IndicatorPanesFor(boxes.SinewaveTicked, boxes.PhaseTicked, boxes.SpectrumTicked);
}

void SetControls(AppState& app, CustomizeView& customize, FilePanelView& files) {
  Settings& s = app.settings;
  CustomizeState& panel = app.panels.customize;
  // The ticks are kept in CustomizeState as well as on screen, because ApplyCustomize and
  // SaveSettings read them from there.
  panel.SinewaveTicked = s.IndicatorSinewave == 1;
  panel.PhaseTicked = s.IndicatorPhase == 1;
  panel.SpectrumTicked = s.IndicatorSpectrum == 1;
  customize.SetChecked(CustomizeBox::SinewaveBox, panel.SinewaveTicked);
  customize.SetChecked(CustomizeBox::PhaseBox, panel.PhaseTicked);
  customize.SetChecked(CustomizeBox::SpectrumBox, panel.SpectrumTicked);
  panel.ShowTradesTicked = s.ShowTrades == 1;
  customize.SetChecked(CustomizeBox::ShowTradesBox, panel.ShowTradesTicked);
  // Recomputed here so that IndicatorPanes agrees with the three Indicators values just read.
  s.IndicatorPanes = IndicatorPanesFromBoxes(panel);

  for (int k = 0; k < kLineOptionCount; ++k) {
    const LineOption line = static_cast<LineOption>(k);
    // Both price lines show the same width caption, because they share one width field.
    customize.SetWidthCaption(line, StandardText(static_cast<int>(s.*kLines[k].widthSetting)));
    customize.SetSwatchColor(line, s.*kLines[k].colorSetting);
  }

  // Date scale and spectrum take 1 as their first ("On") button, while the style takes 0 ("Bars").
  panel.DateScale = ChoiceFor(s.DateScaleOn, 1);
  panel.Spectrum = ChoiceFor(s.SpectrumOn, 1);
  panel.Style = ChoiceFor(s.PriceStyle, 0);
  for (const PairButtons& pair : kPairs) ShowPair(customize, pair, panel.*pair.choice);

  // Exactly one load option is checked: any FastLoad other than 1 shows Full File Load.
  files.SetChecked(FileBox::FastLoad, s.FastLoad == 1);
  files.SetChecked(FileBox::FullFileLoad, s.FastLoad != 1);
  // Unchecked first, then ticked only for a stored 1, so any other value shows the box unticked.
  files.SetChecked(FileBox::SaveToFile, false);
  if (s.SaveToFile == 1) files.SetChecked(FileBox::SaveToFile, true);

  // The bars show the panel's last positions, not the settings of any line.
  customize.SetWidthBar(panel.WidthBar);
  customize.SetColorBar(panel.ColorBar);
  app.shell.PortfolioIndex = -1;
}

// Only the panel state changes here. The settings follow at ApplyCustomize, and the other boxes
// are ignored.
void SetCheckBox(AppState& app, CustomizeBox box, bool ticked) {
  CustomizeState& panel = app.panels.customize;
  switch (box) {
    case CustomizeBox::SinewaveBox: panel.SinewaveTicked = ticked; break;
    case CustomizeBox::PhaseBox: panel.PhaseTicked = ticked; break;
    case CustomizeBox::SpectrumBox: panel.SpectrumTicked = ticked; break;
    case CustomizeBox::ShowTradesBox: panel.ShowTradesTicked = ticked; break;
    default: break;
  }
}

// "Save to File" reaches the settings at once; every other FileBox is ignored.
void SetCheckBox(AppState& app, FileBox box, bool ticked) {
  if (box == FileBox::SaveToFile) app.settings.SaveToFile = ticked ? 1 : 0;
}

void SelectOption(AppState& app, CustomizeBox option) {
  CustomizeState& panel = app.panels.customize;
  for (const PairButtons& pair : kPairs) {
    // A box that belongs to no pair leaves all three choices unchanged.
    if (option == pair.first) panel.*pair.choice = PairChoice::First;
    if (option == pair.second) panel.*pair.choice = PairChoice::Second;
  }
  // SelectedLine keeps its value unless option is one of the eight line buttons.
  for (int k = 0; k < kLineOptionCount; ++k)
    if (option == LineOptionBox(static_cast<LineOption>(k))) panel.SelectedLine = k;
}

// Each load option writes FastLoad at once; any other FileBox changes nothing.
void SelectOption(AppState& app, FileBox option) {
  if (option == FileBox::FullFileLoad) app.settings.FastLoad = 0;
  if (option == FileBox::FastLoad) app.settings.FastLoad = 1;
}

void MoveWidthBar(AppState& app, CustomizeView& customize, int value) {
  CustomizeState& panel = app.panels.customize;
  // The clamped position is stored even when no line is selected, for example 12 becomes 10.
  panel.WidthBar = static_cast<std::int16_t>(std::clamp(value, kWidthBarLow, kWidthBarHigh));
  // A SelectedLine outside 0..7, such as -1, stops here, after the bar position is kept.
  if (panel.SelectedLine < 0 || panel.SelectedLine >= kLineOptionCount) return;
  // The width goes into the settings at once, but it reaches Setup.DAT only through SaveSettings.
  app.settings.*kLines[panel.SelectedLine].widthSetting = panel.WidthBar;
  const std::string caption = StandardText(static_cast<int>(panel.WidthBar));
  if (IsPriceLine(panel.SelectedLine)) {
    customize.SetWidthCaption(LineOption::CycleMode, caption);
    customize.SetWidthCaption(LineOption::TrendMode, caption);
  } else {
    customize.SetWidthCaption(static_cast<LineOption>(panel.SelectedLine), caption);
  }
}

void MoveColorBar(AppState& app, CustomizeView& customize, int value) {
  CustomizeState& panel = app.panels.customize;
  // Clamped the same way, so -3 is stored as 0. Each line has its own colour field, so only the
  // selected line's swatch is repainted.
  panel.ColorBar = static_cast<std::int16_t>(std::clamp(value, kColorBarLow, kColorBarHigh));
  if (panel.SelectedLine < 0 || panel.SelectedLine >= kLineOptionCount) return;
  app.settings.*kLines[panel.SelectedLine].colorSetting = panel.ColorBar;
  customize.SetSwatchColor(static_cast<LineOption>(panel.SelectedLine), panel.ColorBar);
}

void ApplyCustomize(AppState& app, Ui& ui, CustomizeView& customize, MainWindowView& window) {
  Settings& s = app.settings;
  const CustomizeState& panel = app.panels.customize;
  // The panes are arranged again from the boxes, and each of the four parts is placed at its new
  // rectangle.
  s.IndicatorPanes = IndicatorPanesFromBoxes(panel);
  WindowLayout& layout = app.panels.layout;
  layout.panes = ArrangePanes(s.IndicatorPanes, layout.chartArea);
  window.Place(WindowPart::PricePane, layout.panes.price);
  window.Place(WindowPart::SinePane, layout.panes.sine);
  window.Place(WindowPart::PhasePane, layout.panes.phase);
  window.Place(WindowPart::CyclePane, layout.panes.cycle);

  // With PairChoice::None, date scale and spectrum become 0, and the style becomes 1 (Line on
  // Closes).
  s.DateScaleOn = panel.DateScale == PairChoice::First ? 1 : 0;
  s.SpectrumOn = panel.Spectrum == PairChoice::First ? 1 : 0;
  s.PriceStyle = panel.Style == PairChoice::First ? 0 : 1;
  s.SaveToFile = s.SaveToFile == 1 ? 1 : 0;  // the box is ticked exactly when it is 1
  ui.YieldToEvents();
  // A failed save is reported inside SaveSettings, and the steps after it still run.
  SaveSettings(app, ui);
  // Trades.DAT is written only when the box was changed: a user who never
  // ticks it gets no file.
  if (panel.ShowTradesTicked != (s.ShowTrades == 1)) {
    s.ShowTrades = panel.ShowTradesTicked ? 1 : 0;
    SaveTradesSetting(app, ui);
  }
  ui.YieldToEvents();
  customize.Show(false);
  // The charts are redrawn only when app.charts is set.
  if (app.charts != nullptr) app.charts->RedrawCharts();
}

}  // namespace tide
