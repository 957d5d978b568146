// The Qt implementation of the shell's Ui.
#include "platform/qt_ui.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTabBar>
#include <QTabWidget>

#include "platform/panel_support.h"
#include "platform/twips.h"
#include "state/palette.h"

namespace tide {
namespace {

Qt::CursorShape ShapeOf(Cursor cursor) {
  switch (cursor) {
    case Cursor::Busy: return Qt::WaitCursor;
    case Cursor::CrossHair: return Qt::CrossCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

QString DisplayText(std::string_view text) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = utf8.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  if (utf8.hasError()) decoded = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  QString shown;
  shown.reserve(decoded.size());
  for (qsizetype k = 0; k < decoded.size(); ++k) {
    const QChar c = decoded[k];
    if (c != u'\r' && c != u'\n') {
      shown += c;
      continue;
    }
    shown += u'\n';
    // CR LF and LF CR are one break each.
    if (k + 1 < decoded.size() && (decoded[k + 1] == u'\r' || decoded[k + 1] == u'\n') && decoded[k + 1] != c) ++k;
  }
  return shown;
}

QtUi::QtUi(ControlRegistry& registry) : registry_(registry) {}

QtUi::~QtUi() {
  if (busyCursor_) QApplication::restoreOverrideCursor();
}

void QtUi::SetHelpViewer(std::function<void(const std::string&)> viewer) { helpViewer_ = std::move(viewer); }
void QtUi::SetProgramEnd(std::function<void()> end) { programEnd_ = std::move(end); }
void QtUi::SetToolbarHeight(float twips) { toolbarHeight_ = twips; }

QWidget* QtUi::MainWindow() const { return registry_.Find(Control::MainWindow); }

// A hidden main window (during start-up) would only misplace the dialogue.
QWidget* QtUi::DialogParent() const {
  QWidget* window = MainWindow();
  return window != nullptr && window->isVisible() ? window : nullptr;
}

QListWidget* QtUi::PortfolioListWidget() const {
  return qobject_cast<QListWidget*>(registry_.Find(Control::PortfolioList));
}

int QtUi::RunModal(QDialog& dialog) {
  // The busy pointer stays for the command; the dialogue is answered with the arrow.
  if (busyCursor_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int result = dialog.exec();
  if (busyCursor_) QApplication::restoreOverrideCursor();
  return result;
}

void QtUi::ShowMessage(std::string_view text, std::string_view title) {
  QMessageBox box(QMessageBox::NoIcon, DisplayText(title), DisplayText(text), QMessageBox::Ok, DialogParent());
  box.setTextFormat(Qt::PlainText);
  RunModal(box);
}

std::string QtUi::AskText(std::string_view prompt, std::string_view title, std::string_view defaultAnswer) {
  QInputDialog dialog(DialogParent());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(DisplayText(title));
  dialog.setLabelText(DisplayText(prompt));
  dialog.setTextValue(DisplayText(defaultAnswer));
  if (RunModal(dialog) != QDialog::Accepted) return {};
  return dialog.textValue().toStdString();
}

void QtUi::SetCursor(Cursor cursor) {
  if (cursor == Cursor::Default || cursor == Cursor::Arrow) {
    if (busyCursor_) QApplication::restoreOverrideCursor();
    busyCursor_ = false;
    return;
  }
  if (busyCursor_) {
    QApplication::changeOverrideCursor(QCursor(ShapeOf(cursor)));
  } else {
    QApplication::setOverrideCursor(QCursor(ShapeOf(cursor)));
    busyCursor_ = true;
  }
}

void QtUi::YieldToEvents() { QCoreApplication::processEvents(); }

void QtUi::SetWindowTitle(std::string_view title) {
  if (QWidget* window = MainWindow()) window->setWindowTitle(DisplayText(title));
}

std::string QtUi::WindowTitle() const {
  const QWidget* window = MainWindow();
  return window != nullptr ? window->windowTitle().toStdString() : std::string();
}

void QtUi::SetVisible(Control control, bool visible) {
  QWidget* widget = registry_.Find(control);
  if (widget == nullptr) return;
  // The chart area's hint lies under every panel.
  if (widget->isWindow() || control == Control::ChartHint) {
    widget->setVisible(visible);
    return;
  }
  ShowOverlay(*widget, visible, registry_.Find(Control::ChartArea));
}

void QtUi::SetChecked(Control control, bool checked) {
  if (auto* button = qobject_cast<QAbstractButton*>(registry_.Find(control))) CheckButton(*button, checked);
}

void QtUi::SetMasterList(const std::vector<std::string>& items) { SetListItems(Control::MasterList, items); }

void QtUi::SetPortfolioList(const std::vector<std::string>& items, int selected) {
  QListWidget* list = PortfolioListWidget();
  if (list == nullptr) return;
  FillList(*list, items);
  SelectRow(*list, selected);
}

void QtUi::Beep() { QApplication::beep(); }

void QtUi::SetListItems(Control list, const std::vector<std::string>& items) {
  if (auto* widget = qobject_cast<QListWidget*>(registry_.Find(list))) FillList(*widget, items);
}

void QtUi::SetListSelection(Control list, int index) {
  if (auto* widget = qobject_cast<QListWidget*>(registry_.Find(list))) SelectRow(*widget, index);
}

void QtUi::SetCaption(Control label, std::string_view caption) {
  QWidget* widget = registry_.Find(label);
  if (widget == nullptr) return;
  const QSignalBlocker blocker(widget);
  if (auto* text = qobject_cast<QLabel*>(widget)) text->setText(DisplayText(caption));
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(DisplayText(caption));
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) frame->setTitle(DisplayText(caption));
  if (auto* box = qobject_cast<QLineEdit*>(widget)) box->setText(DisplayText(caption));
}

void QtUi::SetSwatchColor(Control swatch, int paletteIndex) {
  QWidget* widget = registry_.Find(swatch);
  if (widget == nullptr) return;
  const Rgb colour = PaletteColor(paletteIndex);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, QColor(colour.red, colour.green, colour.blue));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void QtUi::SetValue(Control control, int value) {
  QWidget* widget = registry_.Find(control);
  if (widget == nullptr) return;
  const QSignalBlocker blocker(widget);
  if (auto* bar = qobject_cast<QAbstractSlider*>(widget)) bar->setValue(value);
  if (auto* tabs = qobject_cast<QTabWidget*>(widget)) tabs->setCurrentIndex(value);
  if (auto* tabs = qobject_cast<QTabBar*>(widget)) tabs->setCurrentIndex(value);
}

void QtUi::SetBounds(Control control, const TwipsRect& bounds) {
  QWidget* widget = registry_.Find(control);
  if (widget == nullptr) return;
  const QRect pixels = TwipsToPixels(bounds, ResolutionOf(widget));
  if (!widget->isWindow()) {
    widget->setGeometry(pixels);
    return;
  }
  // A window's rectangle includes its frame, once the window system has given it one.
  const QSize frame = widget->frameGeometry().size() - widget->geometry().size();
  widget->move(pixels.topLeft());
  widget->resize((pixels.size() - frame).expandedTo(QSize(1, 1)));
}

void QtUi::SetWindowCursor(Control window, Cursor cursor) {
  QWidget* widget = registry_.Find(window);
  if (widget == nullptr) return;
  if (cursor == Cursor::Default)
    widget->unsetCursor();
  else
    widget->setCursor(ShapeOf(cursor));
}

TwipsRect QtUi::DesktopWorkArea() {
  QWidget* window = MainWindow();
  const QScreen* screen = window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return Ui::DesktopWorkArea();
  return PixelsToTwips(screen->availableGeometry(), ResolutionOf(window));
}

float QtUi::ToolbarHeight() { return toolbarHeight_; }

void QtUi::ShowHelp(std::string_view helpFile) {
  if (helpViewer_) helpViewer_(std::string(helpFile));
}

void QtUi::EndProgram() {
  if (programEnd_) {
    programEnd_();
    return;
  }
  if (QWidget* window = MainWindow()) window->close();
  // Queued: the command that asked returns first.
  QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

}  // namespace tide
