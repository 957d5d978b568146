// What one read of a security's data file came to: whether its bars can be
// shown, and what the user is to be told.
#pragma once

#include <string>
#include <utility>

#include "engine/analysis_store.h"

namespace tide {

struct ReadOutcome {
  ReadOutcome() = default;
  ReadOutcome(bool read, std::string cause) : read(read), cause(std::move(cause)) {}

  // At least one bar of this security reached the store. When false, the
  // store's bars and bounds are no security's and must not be shown.
  bool read = true;
  // What stopped or cut the read, without the file's name ("no such file",
  // "the file holds no bars"); empty for a whole read.
  std::string cause;
  // The message box, when there is something to say, and whether a beep
  // comes before it.
  std::string title;
  std::string message;
  bool beep = false;
  // A note for the window's status line (Dated CSV); empty when none.
  std::string note;
  // The name the file gives its security (Worden TC2000); empty: the file's.
  std::string securityName;
};

// A read that gave no bar, for the cause given.
inline ReadOutcome NotRead(std::string cause) { return {false, std::move(cause)}; }

// An outcome with its message box.
inline ReadOutcome Told(ReadOutcome outcome, std::string title, std::string message) {
  outcome.title = std::move(title);
  outcome.message = std::move(message);
  return outcome;
}

// The bars the load left for analysis: FirstBar to LastBar, or none.
int LoadedBarCount(const AnalysisStore& s);

// "1 bar was loaded." or "N bars were loaded."
std::string BarsLoadedText(int count);

// The cause of a file without bars, and its message line.
constexpr const char* kNoBarsCause = "the file holds no bars";
inline std::string NoBarsText(const std::string& path) { return path + " holds no bars"; }

// A load's cause as a line of its message: "FILE: cause".
inline std::string CauseLine(const std::string& path, const std::string& cause) { return path + ": " + cause; }

}  // namespace tide
