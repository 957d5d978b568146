// A Ui for tests: records what the shell shows and answers questions from a queue.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "state/ui.h"

namespace tide {

class RecordingUi : public Ui {
 public:
  struct Message {
    std::string text, title;
  };

  std::vector<Message> messages;
  std::vector<std::string> prompts;        // the prompt of every input box shown
  std::deque<std::string> answers;         // answers for input boxes, in order; "" when none left
  std::vector<Cursor> cursors;
  int yields = 0;
  int beeps = 0;
  std::string title;
  std::map<Control, bool> visible;
  std::map<Control, bool> checked;
  std::vector<std::string> masterList;
  std::vector<std::string> portfolioList;
  int portfolioSelected = -1;
  std::vector<std::string> calls;          // every call in order, as short words
  std::vector<std::pair<Control, bool>> visibilityChanges;  // every SetVisible, in order
  std::map<Control, std::vector<std::string>> lists;
  std::map<Control, int> listSelection;
  std::map<Control, std::string> captions;
  std::map<Control, int> swatches;
  std::map<Control, int> values;
  std::map<Control, TwipsRect> bounds;
  std::map<Control, Cursor> windowCursors;
  std::vector<std::string> helpShown;
  bool ended = false;
  std::function<void()> onYield;  // run at the next yield, as an event arriving then
  TwipsRect workArea{0, 0, 14400, 10800};
  float toolbarHeight = 600;

  void ShowMessage(std::string_view text, std::string_view messageTitle) override {
    messages.push_back({std::string(text), std::string(messageTitle)});
    calls.push_back("message");
  }
  std::string AskText(std::string_view prompt, std::string_view, std::string_view) override {
    prompts.emplace_back(prompt);
    calls.push_back("ask");
    if (answers.empty()) return "";
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void SetCursor(Cursor cursor) override {
    cursors.push_back(cursor);
    calls.push_back(cursor == Cursor::Busy ? "busy" : cursor == Cursor::Default ? "default" : "cursor");
  }
  void YieldToEvents() override {
    ++yields;
    calls.push_back("yield");
    // What the user does while the event loop runs; once.
    if (onYield) std::exchange(onYield, nullptr)();
  }
  void SetWindowTitle(std::string_view text) override {
    title = std::string(text);
    calls.push_back("title");
  }
  std::string WindowTitle() const override { return title; }
  void SetVisible(Control control, bool isVisible) override {
    visible[control] = isVisible;
    visibilityChanges.emplace_back(control, isVisible);
  }
  void SetChecked(Control control, bool isChecked) override { checked[control] = isChecked; }
  void SetMasterList(const std::vector<std::string>& items) override { masterList = items; }
  void SetPortfolioList(const std::vector<std::string>& items, int selected) override {
    portfolioList = items;
    portfolioSelected = selected;
  }
  void Beep() override { ++beeps; }
  void SetListItems(Control list, const std::vector<std::string>& items) override { lists[list] = items; }
  void SetListSelection(Control list, int index) override { listSelection[list] = index; }
  void SetCaption(Control label, std::string_view caption) override { captions[label] = std::string(caption); }
  void SetSwatchColor(Control swatch, int paletteIndex) override { swatches[swatch] = paletteIndex; }
  void SetValue(Control control, int value) override { values[control] = value; }
  void SetBounds(Control control, const TwipsRect& rect) override { bounds[control] = rect; }
  void SetWindowCursor(Control window, Cursor cursor) override {
    windowCursors[window] = cursor;
    calls.push_back("window cursor");
  }
  TwipsRect DesktopWorkArea() override { return workArea; }
  float ToolbarHeight() override { return toolbarHeight; }
  void ShowHelp(std::string_view helpFile) override { helpShown.emplace_back(helpFile); }
  void EndProgram() override {
    ended = true;
    calls.push_back("end");
  }
};

}  // namespace tide
