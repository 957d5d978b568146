// The controls that edit the settings: the Customize panel and FilePanel's
// load options and "Save to File" box. The window forwards each event here;
// these functions change the settings and mirror the controls on the screen.
#pragma once

#include <string_view>

#include "import/master_list.h"
#include "shell/window_layout.h"
#include "state/app_state.h"

namespace tide {

// The Customize panel's check boxes and option buttons: the Indicators boxes,
// the Style, Spectrum and Date Scale pairs, the eight line options in
// LineOption order, and "Show trades".
enum class CustomizeBox {
  SinewaveBox, PhaseBox, SpectrumBox,
  BarsOption, LineOnClosesOption, SpectrumOnOption, SpectrumOffOption, DateScaleOnOption, DateScaleOffOption,
  CycleModeOption, TrendModeOption, FastMovingAverageOption, SlowMovingAverageOption, LeadSinewaveOption,
  SinewaveOption, PhaseOption, PredictionOption,
  ShowTradesBox,
};
constexpr int kCustomizeBoxCount = static_cast<int>(CustomizeBox::ShowTradesBox) + 1;

// The option button of a line.
constexpr CustomizeBox LineOptionBox(LineOption line) {
  return static_cast<CustomizeBox>(static_cast<int>(CustomizeBox::CycleModeOption) + static_cast<int>(line));
}

// The Customize panel on screen.
class CustomizeView {
 public:
  virtual ~CustomizeView() = default;
  virtual void Show(bool shown) = 0;
  virtual void SetChecked(CustomizeBox box, bool checked) = 0;
  // A line's width display, and its swatch painted with a colour of the
  // 16-colour palette.
  virtual void SetWidthCaption(LineOption line, std::string_view caption) = 0;
  virtual void SetSwatchColor(LineOption line, int paletteIndex) = 0;
  // The positions of "Set Line Width" (1..10) and "Set Color" (0..15).
  virtual void SetWidthBar(int value) = 0;
  virtual void SetColorBar(int value) = 0;
};

// SetControls: shows the settings in the controls, right after GetSetup: the
// Indicators boxes, IndicatorPanes, the width displays and swatches, the
// option pairs (a value other than 0 or 1 selects neither button), the load
// option, "Save to File", the bars' positions; PortfolioIndex := -1.
void SetControls(AppState& app, CustomizeView& customize, FilePanelView& files);

// A check box ticked or unticked: the three Indicators boxes (their state
// counts at "Set and Exit" and in Setup.DAT) and "Save to File" (at once).
void SetCheckBox(AppState& app, CustomizeBox box, bool ticked);
void SetCheckBox(AppState& app, FileBox box, bool ticked);

// An option button chosen: the Style, Spectrum and Date Scale pairs (they
// count at "Set and Exit"), the eight line options (they choose the line the
// bars set, without moving the bars) and the two load options (at once).
void SelectOption(AppState& app, CustomizeBox option);
void SelectOption(AppState& app, FileBox option);

// The width bar (1..10) or the colour bar (0..15) moved, also while dragged:
// the selected line takes the bar's value at once and its width display or
// swatch shows it. "Cycle Mode" and "Trend Mode" share PriceLineWidth, so both
// their width displays follow. Nothing happens with no line selected.
void MoveWidthBar(AppState& app, CustomizeView& customize, int value);
void MoveColorBar(AppState& app, CustomizeView& customize, int value);

// ApplyCustomize, "Set and Exit": re-arranges the panes by the Indicators
// boxes, takes the option pairs and "Save to File" into the settings, saves
// them, hides the panel and redraws.
void ApplyCustomize(AppState& app, Ui& ui, CustomizeView& customize, MainWindowView& window);

// IndicatorPanes as the Indicators boxes now stand.
std::int16_t IndicatorPanesFromBoxes(const CustomizeState& boxes);

}  // namespace tide
