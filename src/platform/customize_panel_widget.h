// The Customize panel: the Indicators boxes, the Style, Spectrum and Date
// Scale option pairs, the eight line options with their width displays and
// swatches, the width and colour bars, and "Set and Exit".
#pragma once

#include <QFrame>

#include <array>

#include "platform/panel_support.h"
#include "shell/customize_panel.h"
#include "state/app_state.h"

class QAbstractButton;
class QLabel;
class QScrollBar;

namespace tide {

// Named "CustomizePanel", its controls after what they stand for: the
// CustomizeBox names, the line names followed by "Width" and "Swatch"
// ("CycleModeWidth"), "WidthBar" and "ColorBar".
class CustomizePanelWidget final : public QFrame, public CustomizeView {
 public:
  // "Set and Exit" arranges the panes of window.
  CustomizePanelWidget(AppState& app, Ui& ui, MainWindowView& window, QWidget* parent = nullptr);

  void Show(bool shown) override;
  void SetChecked(CustomizeBox box, bool checked) override;
  void SetWidthCaption(LineOption line, std::string_view caption) override;
  void SetSwatchColor(LineOption line, int paletteIndex) override;
  void SetWidthBar(int value) override;
  void SetColorBar(int value) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  AppState& app_;
  Ui& ui_;
  MainWindowView& window_;
  PanelPlacer placer_;
  std::array<QAbstractButton*, kCustomizeBoxCount> boxes_{};
  std::array<QLabel*, kLineOptionCount> widths_{};
  std::array<QFrame*, kLineOptionCount> swatches_{};
  QScrollBar* widthBar_ = nullptr;
  QScrollBar* colorBar_ = nullptr;
};

}  // namespace tide
