// Shared by the Qt widget tests: an application state at home in a scratch
// folder with a QtUi, the user's mouse on a list, and the answer to the next
// modal dialogue.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/panel_support.h"
#include "platform/qt_ui.h"
#include "state/app_state.h"
#include "support/recording_views.h"
#include "support/temp_folder.h"

namespace tide {

// The widget of that name among root's descendants; a test that asks for one
// there is not fails.
template <typename T = QWidget>
T& Named(const QWidget& root, const char* name) {
  T* found = root.findChild<T*>(QString::fromLatin1(name));
  if (found == nullptr) throw std::runtime_error(std::string("no widget named ") + name);
  return *found;
}

// The main window stands in as the panels' container; the views of the
// panels a test does not make are recording ones.
struct QtFixture {
  TempFolder home;
  std::unique_ptr<AppState> app = std::make_unique<AppState>();
  QtUi ui;
  QWidget window;
  RecordingViews recorded;

  QtFixture() {
    app->shell.HomeFolder = home.Path();
    ui.SetMainWindow(&window);
    window.resize(1000, 700);
  }
  // Shows the main window and, placed over most of it, a panel.
  void ShowPanel(QWidget& panel) {
    panel.setGeometry(50, 50, 900, 600);
    window.show();
    ShowOverlay(panel, true, &window);
  }
  template <typename T = QWidget>
  T& Widget(const char* name) {
    return Named<T>(window, name);
  }
};

inline void SendMouse(QListWidget& list, QEvent::Type type, int row) {
  const QPointF at = list.visualItemRect(list.item(row)).center();
  QMouseEvent event(type, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(list.viewport(), &event);
}

// A click on a row, as the mouse makes it.
inline void ClickRow(QListWidget& list, int row) {
  SendMouse(list, QEvent::MouseButtonPress, row);
  SendMouse(list, QEvent::MouseButtonRelease, row);
}

// A double-click: the single click, then the second press.
inline void DoubleClickRow(QListWidget& list, int row) {
  ClickRow(list, row);
  SendMouse(list, QEvent::MouseButtonDblClick, row);
  SendMouse(list, QEvent::MouseButtonRelease, row);
}

inline int RowOf(const QListWidget& list, const QString& text) {
  const auto found = list.findItems(text, Qt::MatchExactly);
  return found.isEmpty() ? -1 : list.row(found.front());
}

inline QPushButton& Button(QWidget& panel, const QString& caption) {
  for (QPushButton* button : panel.findChildren<QPushButton*>())
    if (button->text() == caption) return *button;
  throw std::runtime_error("no button " + caption.toStdString());
}

// Answers the next modal dialogue once it is on screen.
inline void AnswerNextDialog(std::function<void(QWidget&)> answer, int triesLeft = 200) {
  QTimer::singleShot(5, [answer, triesLeft] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      answer(*dialog);
    } else if (triesLeft > 0) {
      AnswerNextDialog(answer, triesLeft - 1);
    }
  });
}

}  // namespace tide
