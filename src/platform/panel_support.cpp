// Panel frames, placement and event forwarding.
#include "platform/panel_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>

#include "platform/qt_ui.h"

namespace tide {

void Forward(AppState& app, std::function<void()> call) { app.shell.Commands.RunOrQueue(std::move(call)); }

void StylePanel(QFrame& panel) {
  panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel.setLineWidth(2);
  panel.setAutoFillBackground(true);
}

namespace {

// Whether the keyboard focus of widget's window lies in widget.
bool HoldsKeyboardFocus(const QWidget& widget) {
  const QWidget* focus = widget.window()->focusWidget();
  return focus != nullptr && (focus == &widget || widget.isAncestorOf(focus));
}

// The chart area passes the keys it does not use on to the main window, whose
// keys they are.
void GiveKeysToCharts(QWidget& widget, QWidget* charts) {
  if (charts != nullptr && charts->focusPolicy() != Qt::NoFocus && charts->isVisibleTo(charts->window())) {
    charts->setFocus(Qt::OtherFocusReason);
  } else if (QWidget* focus = widget.window()->focusWidget()) {
    focus->clearFocus();
  }
}

// A panel shown takes the keys into its first list or text box, so that the
// arrows and Return work on it at once; a list shown over a sibling that has
// the keys takes them over.
void TakeKeyboardFocus(QWidget& widget) {
  const auto takesKeys = [](const QWidget& w) {
    return (w.focusPolicy() & Qt::TabFocus) != 0 && w.isEnabled() &&
           (qobject_cast<const QAbstractItemView*>(&w) != nullptr || qobject_cast<const QLineEdit*>(&w) != nullptr);
  };
  if (takesKeys(widget)) {
    if (widget.parentWidget() != nullptr && HoldsKeyboardFocus(*widget.parentWidget()))
      widget.setFocus(Qt::OtherFocusReason);
    return;
  }
  if (HoldsKeyboardFocus(widget)) return;
  // In tab order, which is the order in which the panel made its controls.
  QWidget* first = nullptr;
  for (QWidget* child = widget.nextInFocusChain(); child != &widget; child = child->nextInFocusChain()) {
    if (!widget.isAncestorOf(child) || !takesKeys(*child) || !child->isVisibleTo(&widget)) continue;
    // Of two lists in one place (the master list over the file list) the
    // later one lies on top.
    const bool covers = first != nullptr && child->parentWidget() == first->parentWidget() &&
                        child->geometry() == first->geometry();
    if (first == nullptr || covers) first = child;
  }
  if (first != nullptr) first->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void ShowOverlay(QWidget& widget, bool visible, QWidget* charts) {
  // Asked before hiding: Qt may move the focus itself, but only while the
  // window is the active one.
  const bool heldFocus = !visible && HoldsKeyboardFocus(widget);
  widget.setVisible(visible);
  if (heldFocus) GiveKeysToCharts(widget, charts);
  if (!visible) return;
  widget.raise();
  TakeKeyboardFocus(widget);
}

void FillList(QListWidget& list, const std::vector<std::string>& items) {
  const QSignalBlocker blocker(list);
  list.clear();
  for (const std::string& item : items) list.addItem(DisplayText(item));
}

void SelectRow(QListWidget& list, int row) {
  const QSignalBlocker blocker(list);
  if (row < 0 || row >= list.count()) {
    list.setCurrentRow(-1);
    list.clearSelection();
    return;
  }
  list.setCurrentRow(row);
  list.scrollToItem(list.item(row));
}

void CheckButton(QAbstractButton& button, bool checked) {
  const QSignalBlocker blocker(button);
  if (checked || !button.isChecked()) {
    button.setChecked(checked);
    return;
  }
  QButtonGroup* group = button.group();
  const bool groupExclusive = group != nullptr && group->exclusive();
  const bool autoExclusive = button.autoExclusive();
  if (groupExclusive) group->setExclusive(false);
  button.setAutoExclusive(false);
  button.setChecked(false);
  button.setAutoExclusive(autoExclusive);
  if (groupExclusive) group->setExclusive(true);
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

namespace {

// The size a control needs to show its caption whole, in pixels; an empty
// size for a control without one (lists, bars, swatches) and for a text that
// wraps, whose height depends on its width.
QSize CaptionSize(const QWidget& widget) {
  if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
    // The style's padding around the text, without the least width it
    // gives every button.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    constexpr int kWide = 1000;
    const QSize padded =
        button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(kWide, text.height()), button);
    return {text.width() + padded.width() - kWide, padded.height()};
  }
  // A check box or option button: its indicator and its text.
  if (qobject_cast<const QAbstractButton*>(&widget) != nullptr) return widget.sizeHint();
  if (const auto* frame = qobject_cast<const QGroupBox*>(&widget))
    return frame->title().isEmpty() ? QSize() : frame->minimumSizeHint();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->wordWrap() ? QSize() : label->sizeHint();
  // Every tab shows its caption whole; a strip too narrow for all of them scrolls.
  if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) return tabs->minimumSizeHint();
  return {};
}

}  // namespace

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

std::vector<ControlNeed> PanelPlacer::CaptionNeeds(float chartAreaWidth, const ScreenResolution& resolution) const {
  const double twipsPerPixelX = kTwipsPerInch / resolution.pixelsPerInchX;
  const double twipsPerPixelY = kTwipsPerInch / resolution.pixelsPerInchY;
  std::vector<ControlNeed> needs;
  for (const Binding& binding : bindings_) {
    QSize size = CaptionSize(*binding.widget);
    const auto* text = qobject_cast<const QLabel*>(binding.widget);
    if (text != nullptr && text->wordWrap()) {
      const double width = ChartAreaFraction(binding.control, binding.container).width * chartAreaWidth / twipsPerPixelX;
      // A pixel less: the placement rounds its edges.
      size = {0, text->heightForWidth(std::max(1, static_cast<int>(width) - 1))};
    }
    if (size.width() <= 0 && size.height() <= 0) continue;
    // A pixel more each way: the placement rounds the edges of every container.
    needs.push_back({binding.control, binding.container, static_cast<float>((size.width() + 1) * twipsPerPixelX),
                     static_cast<float>((size.height() + 1) * twipsPerPixelY)});
  }
  return needs;
}

std::vector<ContainerMargin> PanelPlacer::ContentMargins(const ScreenResolution& resolution) const {
  std::vector<ContainerMargin> margins;
  for (const Binding& binding : bindings_) {
    const auto* tabs = qobject_cast<const QTabWidget*>(binding.widget);
    if (tabs == nullptr || !contentAreas_.contains(binding.control)) continue;
    // A strip with an empty page is its tabs and the frame around the page.
    const int strip = tabs->minimumSizeHint().height();
    const int frame = strip - tabs->tabBar()->sizeHint().height();
    margins.push_back({binding.control, static_cast<float>(frame * kTwipsPerInch / resolution.pixelsPerInchX),
                       static_cast<float>(strip * kTwipsPerInch / resolution.pixelsPerInchY)});
  }
  return margins;
}

bool PanelPlacer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) PlaceAll();
  return QObject::eventFilter(watched, event);
}

}  // namespace tide
