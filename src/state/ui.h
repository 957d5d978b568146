// What the shell asks of the user and of the screen as a whole, free of any
// toolkit: messages, questions, the pointer, the event loop and the window
// title. Each panel has a view of its own beside the logic that fills it.
#pragma once

#include <string>
#include <string_view>

namespace tide {

enum class Cursor { Default, Arrow, Busy, CrossHair };

class Ui {
 public:
  virtual ~Ui() = default;
  // A modal message box with an OK button.
  virtual void ShowMessage(std::string_view text, std::string_view title) = 0;
  // The warning sound that may come before a message.
  virtual void Beep() = 0;
  // A modal input box; Cancel answers the empty text.
  virtual std::string AskText(std::string_view prompt, std::string_view title,
                              std::string_view defaultAnswer) = 0;
  // The pointer shape for the whole screen.
  virtual void SetCursor(Cursor cursor) = 0;
  // Lets the window repaint and handle pending input.
  virtual void YieldToEvents() = 0;
  virtual void SetWindowTitle(std::string_view title) = 0;
  // The title last set.
  virtual std::string WindowTitle() const = 0;
};

}  // namespace tide
