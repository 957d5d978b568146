// One chart pane on screen: shows its retained picture scaled to the widget
// and hands the mouse to the charts in pane units.
#pragma once

#include <QWidget>

#include "advice/trade_wizard.h"
#include "charts/chart_panes.h"
#include "platform/qt_pane_surface.h"
#include "state/app_state.h"
#include "state/monitor_fields.h"

namespace tide {

class PaneWidget final : public QWidget {
 public:
  // panes: all five, for the drawing a release may do in other panes; the
  // Price Monitor follows the pointer, the Wizard's prompt waits for a release.
  PaneWidget(AppState& app, Ui& ui, PriceMonitorView& monitor, WizardPromptView& prompt, Pane pane,
             QtPaneSurface& surface, const ChartPanes& panes, QWidget* parent);

  // The widget's pixel position in pane units (0..1000 each way).
  QPointF ToPaneUnits(const QPointF& pixels) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  AppState& app_;
  Ui& ui_;
  PriceMonitorView& monitor_;
  WizardPromptView& prompt_;
  Pane pane_;
  QtPaneSurface& surface_;
  const ChartPanes& panes_;
};

}  // namespace tide
