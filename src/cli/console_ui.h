// The Ui of the command line: messages go to standard error, questions are
// answered with the empty text, everything visual is ignored. And the panels
// it has none of.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "import/master_list.h"
#include "import/reader_dispatch.h"
#include "state/ui.h"

namespace tide {

class ConsoleUi : public Ui {
 public:
  explicit ConsoleUi(std::ostream& errors) : errors_(errors) {}

  void ShowMessage(std::string_view text, std::string_view title) override;
  void Beep() override {}
  std::string AskText(std::string_view, std::string_view, std::string_view) override { return ""; }
  void SetCursor(Cursor) override {}
  void YieldToEvents() override {}
  void SetWindowTitle(std::string_view) override {}
  std::string WindowTitle() const override { return ""; }

  // True once any message has been shown: the command then exits with 1.
  bool Failed() const { return failed_; }

 private:
  std::ostream& errors_;
  bool failed_ = false;
};

// What the file panel and the status line would show goes nowhere: a command
// prints what it reports itself.
class NoFilePanel final : public FilePanelView {
 public:
  void Show(FilePart, bool) override {}
  void SetChecked(FileBox, bool) override {}
  void SetFileList(const std::vector<std::string>&) override {}
  void SetMasterList(const std::vector<std::string>&) override {}
  void SetPortfolioList(const std::vector<std::string>&, int) override {}
};

class NoStatusLine final : public StatusLineView {
 public:
  void ShowStatus(std::string_view) override {}
};

}  // namespace tide
