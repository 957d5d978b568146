// The main window's title: the program's name, and after a run the security's.
#pragma once

#include <string>

namespace tide {

constexpr const char* kApplicationTitle = "TIDE98";

// "TIDE98", 32 blanks and the security's name.
inline std::string RunTitle(const std::string& name) { return kApplicationTitle + std::string(32, ' ') + name; }

}  // namespace tide
