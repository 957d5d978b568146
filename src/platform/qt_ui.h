// The shell's Ui on Qt widgets: message and input boxes, pointer shapes,
// yields, the window title, beeps, and every control the shell shows, fills,
// checks and places, found by Control in the registry.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "platform/control_registry.h"
#include "state/ui.h"

class QDialog;
class QListWidget;
class QWidget;

namespace tide {

// Text as a widget shows it: UTF-8 when it is, otherwise Latin-1 (names read
// from old binary files); a line break written as CR LF, LF CR, CR or LF is
// one line break.
QString DisplayText(std::string_view text);

// Widgets are changed with their signals blocked, and the panels forward only
// user actions, so nothing the shell sets comes back to it as a new event.
// The main window is the widget registered as Control::MainWindow; it gets
// the title, parents the dialogues and gives the screen of the work area.
// The keyboard follows the panels: a panel shown takes it into its first
// list, a panel hidden gives it to the chart area (the window's keys), so a
// key never acts on a list the user cannot see.
class QtUi final : public Ui {
 public:
  explicit QtUi(ControlRegistry& registry);
  ~QtUi() override;
  QtUi(const QtUi&) = delete;
  QtUi& operator=(const QtUi&) = delete;

  // What shows the help file; without it "Help" shows nothing.
  void SetHelpViewer(std::function<void(const std::string& helpFile)> viewer);
  // What ends the program; without it the main window is closed and the
  // event loop quits once the current command has returned.
  void SetProgramEnd(std::function<void()> end);
  // The height of the main window's toolbar, in twips (see twips.h).
  void SetToolbarHeight(float twips);

  void ShowMessage(std::string_view text, std::string_view title) override;
  std::string AskText(std::string_view prompt, std::string_view title, std::string_view defaultAnswer) override;
  void SetCursor(Cursor cursor) override;
  void YieldToEvents() override;
  void SetWindowTitle(std::string_view title) override;
  std::string WindowTitle() const override;
  void SetVisible(Control control, bool visible) override;
  void SetChecked(Control control, bool checked) override;
  void SetMasterList(const std::vector<std::string>& items) override;
  void SetPortfolioList(const std::vector<std::string>& items, int selected) override;
  void Beep() override;
  void SetListItems(Control list, const std::vector<std::string>& items) override;
  void SetListSelection(Control list, int index) override;
  void SetCaption(Control label, std::string_view caption) override;
  void SetSwatchColor(Control swatch, int paletteIndex) override;
  void SetValue(Control control, int value) override;
  void SetBounds(Control control, const TwipsRect& bounds) override;
  void SetWindowCursor(Control window, Cursor cursor) override;
  TwipsRect DesktopWorkArea() override;
  float ToolbarHeight() override;
  void ShowHelp(std::string_view helpFile) override;
  void EndProgram() override;

 private:
  QWidget* MainWindow() const;
  QWidget* DialogParent() const;
  QListWidget* PortfolioListWidget() const;
  // Runs a modal dialogue with the arrow pointer, even while busy.
  int RunModal(QDialog& dialog);

  ControlRegistry& registry_;
  std::function<void(const std::string&)> helpViewer_;
  std::function<void()> programEnd_;
  float toolbarHeight_ = 600;
  bool busyCursor_ = false;  // the application's override cursor is ours
};

}  // namespace tide
