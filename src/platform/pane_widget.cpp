// A chart pane widget.
#include "platform/pane_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "charts/pointer_events.h"
#include "platform/panel_support.h"

namespace tide {
namespace {

constexpr double kPaneUnits = 1000;

// The toolkit's button codes are the ones the charts keep: 1 left, 2 right, 4 middle.
int ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

}  // namespace

PaneWidget::PaneWidget(AppState& app, Ui& ui, PriceMonitorView& monitor, WizardPromptView& prompt, Pane pane,
                       QtPaneSurface& surface, const ChartPanes& panes, QWidget* parent)
    : QWidget(parent), app_(app), ui_(ui), monitor_(monitor), prompt_(prompt), pane_(pane), surface_(surface),
      panes_(panes) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The Price Monitor follows the pointer without a button held.
  setMouseTracking(pane != Pane::Date);
  surface_.SetShowCallback([this] { update(); });
}

QPointF PaneWidget::ToPaneUnits(const QPointF& pixels) const {
  const double w = std::max(1, width());
  const double h = std::max(1, height());
  return {pixels.x() * kPaneUnits / w, pixels.y() * kPaneUnits / h};
}

void PaneWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  surface_.Paint(painter, rect());
}

void PaneWidget::mousePressEvent(QMouseEvent* event) {
  if (pane_ != Pane::Date) PressOnPane(app_, pane_, ButtonCode(event->button()));
}

void PaneWidget::mouseMoveEvent(QMouseEvent* event) {
  if (pane_ == Pane::Date) return;
  // The readout only reads the store: it may run while a command yields.
  const QPointF at = ToPaneUnits(event->position());
  MovePointer(app_, monitor_, pane_, static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void PaneWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = ToPaneUnits(event->position());
  const float x = static_cast<float>(at.x());
  const float y = static_cast<float>(at.y());
  // A release draws and may ask the Wizard: it waits for a running command.
  if (pane_ == Pane::Date) {
    Forward(app_, [this] { ReleaseOnDatePane(app_, ui_, prompt_); });
  } else {
    Forward(app_, [this, x, y] { ReleaseOnPane(app_, ui_, prompt_, panes_, pane_, x, y); });
  }
}

}  // namespace tide
