// The Customize panel: the Indicators boxes, the Style, Spectrum and Date
// Scale option pairs, the eight line options with their width displays and
// swatches, the width and colour bars, and "Set and Exit".
#pragma once

#include <QFrame>

#include "platform/control_registry.h"
#include "platform/panel_support.h"
#include "state/app_state.h"

namespace tide {

// Registers CustomizePanel and every control of it: SinewaveBox, PhaseBox,
// SpectrumBox, the six pair options, the eight line options, widths and
// swatches, WidthBar and ColorBar.
class CustomizePanelWidget final : public QFrame {
 public:
  CustomizePanelWidget(AppState& app, Ui& ui, ControlRegistry& registry, QWidget* parent = nullptr);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  AppState& app_;
  Ui& ui_;
  PanelPlacer placer_;
};

}  // namespace tide
