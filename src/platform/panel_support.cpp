// Panel frames, placement and event forwarding.
#include "platform/panel_support.h"

#include <QEvent>
#include <QFrame>
#include <QKeySequence>
#include <QListWidget>
#include <QShortcut>

#include <cmath>

namespace tide {

void Forward(AppState& app, std::function<void()> call) { app.shell.Commands.RunOrQueue(std::move(call)); }

void StylePanel(QFrame& panel) {
  panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel.setLineWidth(2);
  panel.setAutoFillBackground(true);
}

void OnRowChosen(QListWidget& list, std::function<void(int)> chosen) {
  // A click counts also on the row that is already selected. The keyboard
  // moves the selection; focus alone only moves the current row, and the Ui
  // changes the selection with the list's signals blocked.
  QObject::connect(&list, &QListWidget::itemClicked, &list,
                   [&list, chosen](QListWidgetItem* item) { chosen(list.row(item)); });
  QObject::connect(&list, &QListWidget::itemSelectionChanged, &list, [&list, chosen] {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    if (!selected.isEmpty()) chosen(list.row(selected.front()));
  });
}

void OnRowOpened(QListWidget& list, std::function<void(int)> opened) {
  QObject::connect(&list, &QListWidget::itemDoubleClicked, &list,
                   [&list, opened](QListWidgetItem* item) { opened(list.row(item)); });
  for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* shortcut = new QShortcut(QKeySequence(key), &list);
    shortcut->setContext(Qt::WidgetShortcut);
    // Focus alone makes a row current without choosing it: only a chosen row opens.
    QObject::connect(shortcut, &QShortcut::activated, &list, [&list, opened] {
      if (list.currentItem() != nullptr && list.currentItem()->isSelected()) opened(list.currentRow());
    });
  }
}

PanelPlacer::PanelPlacer(QWidget& root, Placed rootKind) : QObject(&root), root_(root), rootKind_(rootKind) {}

void PanelPlacer::Add(Placed control, Placed container, QWidget& widget) {
  bindings_.push_back({control, container, &widget});
}

void PanelPlacer::SetContentArea(Placed container, QWidget& content) {
  contentAreas_[container] = &content;
  content.installEventFilter(this);
}

QWidget* PanelPlacer::ContainerWidget(Placed container) const {
  if (const auto area = contentAreas_.find(container); area != contentAreas_.end()) return area->second;
  if (container == rootKind_) return &root_;
  for (const Binding& binding : bindings_)
    if (binding.control == container) return binding.widget;
  return nullptr;
}

void PanelPlacer::PlaceAll() const {
  for (const Placement& placement : PanelPlacements()) {
    for (const Binding& binding : bindings_) {
      if (binding.control != placement.control || binding.container != placement.container) continue;
      const QWidget* container = ContainerWidget(placement.container);
      if (container == nullptr) continue;
      const TwipsRect r = PlaceInContainer(placement, static_cast<float>(container->width()),
                                           static_cast<float>(container->height()));
      // Edges rounded, so that neighbours stay neighbours.
      const int left = static_cast<int>(std::lround(r.left));
      const int top = static_cast<int>(std::lround(r.top));
      const int right = static_cast<int>(std::lround(double{r.left} + r.width));
      const int bottom = static_cast<int>(std::lround(double{r.top} + r.height));
      binding.widget->setGeometry(left, top, right - left, bottom - top);
    }
  }
}

bool PanelPlacer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) PlaceAll();
  return QObject::eventFilter(watched, event);
}

}  // namespace tide
