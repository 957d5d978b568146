// The Ui of the command line: messages go to standard error, questions are
// answered with the empty text, everything visual is ignored.
#pragma once

#include <iosfwd>

#include "state/ui.h"

namespace tide {

class ConsoleUi : public Ui {
 public:
  explicit ConsoleUi(std::ostream& errors) : errors_(errors) {}

  void ShowMessage(std::string_view text, std::string_view title) override;
  std::string AskText(std::string_view, std::string_view, std::string_view) override { return ""; }
  void SetCursor(Cursor) override {}
  void YieldToEvents() override {}
  void SetWindowTitle(std::string_view) override {}
  void SetVisible(Control, bool) override {}
  void SetChecked(Control, bool) override {}
  void SetMasterList(const std::vector<std::string>&) override {}
  void Beep() override {}

  // True once any message has been shown: the command then exits with 1.
  bool Failed() const { return failed_; }

 private:
  std::ostream& errors_;
  bool failed_ = false;
};

}  // namespace tide
