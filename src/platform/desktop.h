// The desktop program: start-up, the main window, the event loop.
#pragma once

#include <string>

#include "shell/start_up.h"

namespace tide {

// Runs the desktop program with its files in the home folder (--home DIR, or
// the usual choice when empty) until the main window is closed; the exit status.
int RunDesktop(const std::string& homeOverride);

// The same with the splash's clock given (tests and measurements).
int RunDesktop(const std::string& homeOverride, MonotonicClock& clock);

}  // namespace tide
