// The Qt implementation of the shell's Ui.
#include "platform/qt_ui.h"

#include <QApplication>
#include <QCursor>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringDecoder>

namespace tide {

// Any other cursor, such as Default or Arrow, gives the arrow.
Qt::CursorShape CursorShapeOf(Cursor cursor) {
  switch (cursor) {
    case Cursor::Busy: return Qt::WaitCursor;
    case Cursor::CrossHair: return Qt::CrossCursor;
    default: return Qt::ArrowCursor;
  }
}

QString DisplayText(std::string_view text) {
  // The text is decoded as UTF-8. If any part of it is not valid UTF-8, the whole text is read as
  // Latin-1 instead.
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

QtUi::~QtUi() {
  // This pops the one override that SetCursor pushed and left in place.
  if (busyCursor_) QApplication::restoreOverrideCursor();
}

// A hidden main window (during start-up) would only misplace the dialogue.
QWidget* QtUi::DialogParent() const {
  return mainWindow_ != nullptr && mainWindow_->isVisible() ? mainWindow_ : nullptr;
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

void QtUi::Beep() { QApplication::beep(); }

std::string QtUi::AskText(std::string_view prompt, std::string_view title, std::string_view defaultAnswer) {
  QInputDialog dialog(DialogParent());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(DisplayText(title));
  dialog.setLabelText(DisplayText(prompt));
  dialog.setTextValue(DisplayText(defaultAnswer));
  // A cancelled dialogue gives the same empty string as an empty answer.
  if (RunModal(dialog) != QDialog::Accepted) return {};
  return dialog.textValue().toStdString();
}

void QtUi::SetCursor(Cursor cursor) {
  // busyCursor_ records whether SetCursor has pushed an override, so at most one is on the stack.
  // Default and Arrow pop it.
  if (cursor == Cursor::Default || cursor == Cursor::Arrow) {
    if (busyCursor_) QApplication::restoreOverrideCursor();
    busyCursor_ = false;
    return;
  }
  if (busyCursor_) {
    // changeOverrideCursor replaces the top override, so going from Busy to CrossHair swaps the
    // shape without stacking a second one.
    QApplication::changeOverrideCursor(QCursor(CursorShapeOf(cursor)));
  } else {
    QApplication::setOverrideCursor(QCursor(CursorShapeOf(cursor)));
    busyCursor_ = true;
  }
}

// This lets pending paints and input run in the middle of long work.
void QtUi::YieldToEvents() { QCoreApplication::processEvents(); }

void QtUi::SetWindowTitle(std::string_view title) {
  if (mainWindow_ != nullptr) mainWindow_->setWindowTitle(DisplayText(title));
}

std::string QtUi::WindowTitle() const {
  // With no main window, the title is empty.
  return mainWindow_ != nullptr ? mainWindow_->windowTitle().toStdString() : std::string();
}

}  // namespace tide
