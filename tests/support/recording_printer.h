// A Printer for tests: records every call and answers the selection dialogue.
#pragma once

#include <string>
#include <vector>

#include "state/printer.h"

namespace tide {

class RecordingPrinter : public Printer {
 public:
  bool choose = true;              // the answer of the selection dialogue
  std::vector<std::string> lines;  // every line printed, in order
  std::vector<std::string> calls;  // "choose", "font", "line", "end", in order
  FontFace face = FontFace::PrinterDefault;
  int points = 0;

  bool ChoosePrinter() override {
    calls.push_back("choose");
    return choose;
  }
  void SetFont(FontFace fontFace, int fontPoints) override {
    face = fontFace;
    points = fontPoints;
    calls.push_back("font");
  }
  void PrintLine(std::string_view text) override {
    lines.emplace_back(text);
    calls.push_back("line");
  }
  void EndDocument() override { calls.push_back("end"); }
  // The user stops the job once this many lines are printed (-1: never).
  int cancelAfterLines = -1;
  bool Cancelled() const override {
    return cancelAfterLines >= 0 && static_cast<int>(lines.size()) >= cancelAfterLines;
  }
};

}  // namespace tide
