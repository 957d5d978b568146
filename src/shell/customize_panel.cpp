// The Customize panel and FilePanel's settings controls.
#include "shell/customize_panel.h"

#include <algorithm>

#include "shell/settings_file.h"
#include "shell/window_layout.h"
#include "engine/number_text.h"

namespace tide {
namespace {

constexpr int kWidthBarLow = 1, kWidthBarHigh = 10;
constexpr int kColorBarLow = 0, kColorBarHigh = 15;

// One line of "Set Line Width and Color": its controls and its settings.
struct LineControls {
  Control option, width, swatch;
  std::int16_t Settings::*widthSetting;
  std::int16_t Settings::*colorSetting;
};
const LineControls kLines[kLineOptionCount] = {
    {Control::CycleModeOption, Control::CycleModeWidth, Control::CycleModeSwatch, &Settings::PriceLineWidth,
     &Settings::CycleModeColor},
    {Control::TrendModeOption, Control::TrendModeWidth, Control::TrendModeSwatch, &Settings::PriceLineWidth,
     &Settings::TrendModeColor},
    {Control::FastMovingAverageOption, Control::FastMovingAverageWidth, Control::FastMovingAverageSwatch,
     &Settings::FastMAWidth, &Settings::FastMAColor},
    {Control::SlowMovingAverageOption, Control::SlowMovingAverageWidth, Control::SlowMovingAverageSwatch,
     &Settings::SlowMAWidth, &Settings::SlowMAColor},
    {Control::LeadSinewaveOption, Control::LeadSinewaveWidth, Control::LeadSinewaveSwatch, &Settings::LeadSineWidth,
     &Settings::LeadSineColor},
    {Control::SinewaveOption, Control::SinewaveWidth, Control::SinewaveSwatch, &Settings::SineWidth,
     &Settings::SineColor},
    {Control::PhaseOption, Control::PhaseWidth, Control::PhaseSwatch, &Settings::PhaseWidth, &Settings::PhaseColor},
    {Control::PredictionOption, Control::PredictionWidth, Control::PredictionSwatch, &Settings::PredictionWidth,
     &Settings::PredictionColor},
};

// The option pairs: which state each button sets and which value selects it.
struct PairButtons {
  Control first, second;
  PairChoice CustomizeState::*choice;
};
const PairButtons kPairs[] = {
    {Control::BarsOption, Control::LineOnClosesOption, &CustomizeState::Style},
    {Control::SpectrumOnOption, Control::SpectrumOffOption, &CustomizeState::Spectrum},
    {Control::DateScaleOnOption, Control::DateScaleOffOption, &CustomizeState::DateScale},
};

// "On" is 1 and "Off" 0; for the style "Bars" is 0 and "Line on Closes" 1.
PairChoice ChoiceFor(std::int16_t value, std::int16_t firstValue) {
  if (value == firstValue) return PairChoice::First;
  if (value == 1 - firstValue) return PairChoice::Second;
  return PairChoice::None;
}

void ShowPair(Ui& ui, const PairButtons& pair, PairChoice choice) {
  ui.SetChecked(pair.first, choice == PairChoice::First);
  ui.SetChecked(pair.second, choice == PairChoice::Second);
}

bool IsPriceLine(int line) {
  return line == static_cast<int>(LineOption::CycleMode) || line == static_cast<int>(LineOption::TrendMode);
}

}  // namespace

std::int16_t IndicatorPanesFromBoxes(const CustomizeState& boxes) {
  return IndicatorPanesFor(boxes.SinewaveTicked, boxes.PhaseTicked, boxes.SpectrumTicked);
}

void SetControls(AppState& app, Ui& ui, FilePanelView& files) {
  Settings& s = app.settings;
  CustomizeState& panel = app.panels.customize;
  panel.SinewaveTicked = s.IndicatorSinewave == 1;
  panel.PhaseTicked = s.IndicatorPhase == 1;
  panel.SpectrumTicked = s.IndicatorSpectrum == 1;
  ui.SetChecked(Control::SinewaveBox, panel.SinewaveTicked);
  ui.SetChecked(Control::PhaseBox, panel.PhaseTicked);
  ui.SetChecked(Control::SpectrumBox, panel.SpectrumTicked);
  s.IndicatorPanes = IndicatorPanesFromBoxes(panel);

  for (const LineControls& line : kLines) {
    ui.SetCaption(line.width, StandardText(static_cast<int>(s.*line.widthSetting)));
    ui.SetSwatchColor(line.swatch, s.*line.colorSetting);
  }

  panel.DateScale = ChoiceFor(s.DateScaleOn, 1);
  panel.Spectrum = ChoiceFor(s.SpectrumOn, 1);
  panel.Style = ChoiceFor(s.PriceStyle, 0);
  for (const PairButtons& pair : kPairs) ShowPair(ui, pair, panel.*pair.choice);

  files.SetChecked(FileBox::FastLoad, s.FastLoad == 1);
  files.SetChecked(FileBox::FullFileLoad, s.FastLoad != 1);
  files.SetChecked(FileBox::SaveToFile, false);
  if (s.SaveToFile == 1) files.SetChecked(FileBox::SaveToFile, true);

  ui.SetValue(Control::WidthBar, panel.WidthBar);
  ui.SetValue(Control::ColorBar, panel.ColorBar);
  app.shell.PortfolioIndex = -1;
}

void SetCheckBox(AppState& app, Ui& /*ui*/, Control box, bool ticked) {
  CustomizeState& panel = app.panels.customize;
  switch (box) {
    case Control::SinewaveBox: panel.SinewaveTicked = ticked; break;
    case Control::PhaseBox: panel.PhaseTicked = ticked; break;
    case Control::SpectrumBox: panel.SpectrumTicked = ticked; break;
    default: break;
  }
}

void SetCheckBox(AppState& app, FileBox box, bool ticked) {
  if (box == FileBox::SaveToFile) app.settings.SaveToFile = ticked ? 1 : 0;
}

void SelectOption(AppState& app, Ui& /*ui*/, Control option) {
  CustomizeState& panel = app.panels.customize;
  for (const PairButtons& pair : kPairs) {
    if (option == pair.first) panel.*pair.choice = PairChoice::First;
    if (option == pair.second) panel.*pair.choice = PairChoice::Second;
  }
  for (int k = 0; k < kLineOptionCount; ++k)
    if (option == kLines[k].option) panel.SelectedLine = k;
}

void SelectOption(AppState& app, FileBox option) {
  if (option == FileBox::FullFileLoad) app.settings.FastLoad = 0;
  if (option == FileBox::FastLoad) app.settings.FastLoad = 1;
}

void MoveWidthBar(AppState& app, Ui& ui, int value) {
  CustomizeState& panel = app.panels.customize;
  panel.WidthBar = static_cast<std::int16_t>(std::clamp(value, kWidthBarLow, kWidthBarHigh));
  if (panel.SelectedLine < 0 || panel.SelectedLine >= kLineOptionCount) return;
  const LineControls& line = kLines[panel.SelectedLine];
  app.settings.*line.widthSetting = panel.WidthBar;
  const std::string caption = StandardText(static_cast<int>(panel.WidthBar));
  if (IsPriceLine(panel.SelectedLine)) {
    ui.SetCaption(Control::CycleModeWidth, caption);
    ui.SetCaption(Control::TrendModeWidth, caption);
  } else {
    ui.SetCaption(line.width, caption);
  }
}

void MoveColorBar(AppState& app, Ui& ui, int value) {
  CustomizeState& panel = app.panels.customize;
  panel.ColorBar = static_cast<std::int16_t>(std::clamp(value, kColorBarLow, kColorBarHigh));
  if (panel.SelectedLine < 0 || panel.SelectedLine >= kLineOptionCount) return;
  const LineControls& line = kLines[panel.SelectedLine];
  app.settings.*line.colorSetting = panel.ColorBar;
  ui.SetSwatchColor(line.swatch, panel.ColorBar);
}

void ApplyCustomize(AppState& app, Ui& ui) {
  Settings& s = app.settings;
  const CustomizeState& panel = app.panels.customize;
  s.IndicatorPanes = IndicatorPanesFromBoxes(panel);
  WindowLayout& layout = app.panels.layout;
  layout.panes = ArrangePanes(s.IndicatorPanes, layout.chartArea);
  ui.SetBounds(Control::PricePane, layout.panes.price);
  ui.SetBounds(Control::SinePane, layout.panes.sine);
  ui.SetBounds(Control::PhasePane, layout.panes.phase);
  ui.SetBounds(Control::CyclePane, layout.panes.cycle);

  s.DateScaleOn = panel.DateScale == PairChoice::First ? 1 : 0;
  s.SpectrumOn = panel.Spectrum == PairChoice::First ? 1 : 0;
  s.PriceStyle = panel.Style == PairChoice::First ? 0 : 1;
  s.SaveToFile = s.SaveToFile == 1 ? 1 : 0;  // the box is ticked exactly when it is 1
  ui.YieldToEvents();
  SaveSettings(app, ui);
  ui.YieldToEvents();
  ui.SetVisible(Control::CustomizePanel, false);
  if (app.charts != nullptr) app.charts->RedrawCharts();
}

}  // namespace tide
