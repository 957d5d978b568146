// The program's start-up: the main window built hidden from the settings, the
// layout, the Quick Paths and the portfolio, then the splash window for at
// least three seconds; and the refit on a change of the display.
#pragma once

#include <chrono>
#include <string>

#include "shell/views.h"
#include "state/app_state.h"

namespace tide {

constexpr const char* kSplashProductName = "TIDE98";
constexpr const char* kSplashVersionText = "VERSION 4.1";
constexpr const char* kHelpFileName = "TIDE.html";
constexpr std::chrono::seconds kSplashMinimum{3};

// A clock that only moves forward, whatever the wall clock does.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual std::chrono::steady_clock::time_point Now() = 0;
  // Blocks for about the given time; the start-up wait does not yield.
  virtual void Sleep(std::chrono::steady_clock::duration duration) = 0;
};

// The system's steady clock.
class SteadyClock final : public MonotonicClock {
 public:
  std::chrono::steady_clock::time_point Now() override;
  void Sleep(std::chrono::steady_clock::duration duration) override;
};

// The help file beside the program, found whatever the case of its name; for
// an installed program without one there, the one in its data folder.
std::string HelpFilePath(const std::string& programFolder);

// The start-up sequence. HomeFolder must be set; programFolder is where the
// help file lies. In order: the help file; GetSetup, SetControls,
// ControlPositions over the desktop work area; the Quick Paths, whose first
// entry becomes the current data type and directory; the portfolio; then the
// splash window, shown until the clock has advanced more than three seconds
// past its second yield; then the main window.
void StartUp(AppState& app, Ui& ui, Views& views, MonotonicClock& clock, const std::string& programFolder);

// The display configuration changed: the main window is fitted back into the
// work area; nothing else is laid out again.
void FitMainWindowToDisplay(AppState& app, MainWindowView& window);

}  // namespace tide
