// The hint over the empty chart area: what to do first, until a security is drawn.
#pragma once

#include "shell/window_layout.h"
#include "state/app_state.h"

namespace tide {

constexpr const char* kChartHintWithoutQuickPath =
    "Set up a Quick Path with the Setup Wizard, then open a file with Files";
constexpr const char* kChartHintWithQuickPath = "Open a file with Files";

// While no security is loaded (LastBar below 1) the hint is shown, in the
// words for whether a Quick Path exists; once one is, it is hidden.
void ShowChartHint(const AppState& app, MainWindowView& window);

}  // namespace tide
