// What one read of a security's data file came to, for the caller that has to
// decide whether the security can be shown.
#pragma once

#include <string>

#include "engine/analysis_store.h"

namespace tide {

struct ReadOutcome {
  // At least one bar of this security reached the store. When false, the
  // store's bars and bounds are no security's and must not be shown.
  bool read = true;
  // What stopped or cut the read, without the file's name ("no such file",
  // "the file holds no bars"); empty for a whole read.
  std::string cause;
};

// A read that gave no bar, for the cause given.
inline ReadOutcome NotRead(std::string cause) { return {false, std::move(cause)}; }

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
