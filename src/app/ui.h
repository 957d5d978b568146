// Everything the shell asks of the screen and the user, free of any toolkit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tide {

enum class Cursor { Default, Arrow, Busy, CrossHair };

// Panels and lists that the shell shows and hides as a whole.
enum class Control {
  FilePanel,
  FileList,
  MasterList,
  SaveToFileBox,  // the "Save to File" check box
  WizardPrompt,   // "Click on the desired price bar for the Wizard"
};

class Ui {
 public:
  virtual ~Ui() = default;
  // A modal message box with an OK button.
  virtual void ShowMessage(std::string_view text, std::string_view title) = 0;
  // A modal input box; Cancel answers the empty text.
  virtual std::string AskText(std::string_view prompt, std::string_view title,
                              std::string_view defaultAnswer) = 0;
  // The pointer shape for the whole screen.
  virtual void SetCursor(Cursor cursor) = 0;
  // Lets the window repaint and handle pending input.
  virtual void YieldToEvents() = 0;
  virtual void SetWindowTitle(std::string_view title) = 0;
  virtual void SetVisible(Control control, bool visible) = 0;
  // Check boxes only.
  virtual void SetChecked(Control control, bool checked) = 0;
  // The contents of MasterList, filled from a master file.
  virtual void SetMasterList(const std::vector<std::string>& items) = 0;
  // The contents of PortfolioList and its selected index (-1: none). A front
  // without a portfolio list on screen may leave it out.
  virtual void SetPortfolioList(const std::vector<std::string>& /*items*/, int /*selected*/) {}
  virtual void Beep() = 0;
};

// The chart layer as the shell sees it: one full redraw after every analysis.
class ChartLayer {
 public:
  virtual ~ChartLayer() = default;
  virtual void RedrawCharts() = 0;
};

}  // namespace tide
