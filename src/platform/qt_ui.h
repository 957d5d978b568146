// The shell's Ui on Qt: message and input boxes, pointer shapes, yields, the
// window title and beeps.
#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "state/ui.h"

class QDialog;
class QWidget;

namespace tide {

// Text as a widget shows it: UTF-8 when it is, otherwise Latin-1 (names read
// from old binary files); a line break written as CR LF, LF CR, CR or LF is
// one line break.
QString DisplayText(std::string_view text);

// The pointer shape of a cursor (the default one is the arrow).
Qt::CursorShape CursorShapeOf(Cursor cursor);

// The main window gets the title and parents the dialogues.
class QtUi final : public Ui {
 public:
  QtUi() = default;
  ~QtUi() override;
  QtUi(const QtUi&) = delete;
  QtUi& operator=(const QtUi&) = delete;

  void SetMainWindow(QWidget* window) { mainWindow_ = window; }

  void ShowMessage(std::string_view text, std::string_view title) override;
  void Beep() override;
  std::string AskText(std::string_view prompt, std::string_view title, std::string_view defaultAnswer) override;
  void SetCursor(Cursor cursor) override;
  void YieldToEvents() override;
  void SetWindowTitle(std::string_view title) override;
  std::string WindowTitle() const override;

 private:
  QWidget* DialogParent() const;
  // Runs a modal dialogue with the arrow pointer, even while busy.
  int RunModal(QDialog& dialog);

  QWidget* mainWindow_ = nullptr;
  bool busyCursor_ = false;  // the application's override cursor is ours
};

}  // namespace tide
