// A Ui for tests: records what the shell shows and answers questions from a queue.
#pragma once

#include <deque>
#include <functional>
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
  std::vector<std::string> calls;          // every call in order, as short words
  std::function<void()> onYield;  // run at the next yield, as an event arriving then

  void ShowMessage(std::string_view text, std::string_view messageTitle) override {
    messages.push_back({std::string(text), std::string(messageTitle)});
    calls.push_back("message");
  }
  void Beep() override { ++beeps; }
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
};

}  // namespace tide
