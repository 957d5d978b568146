// Shared by the tests of the whole desktop: the main window and the splash
// window started up as the program starts them, in a scratch home folder.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/main_window.h"
#include "platform/qt_test_support.h"
#include "platform/splash_window.h"
#include "shell/start_up.h"
#include "support/instant_clock.h"

namespace tide {

// The ASCII samples' folder, the first Quick Path of the fixture's home.
inline constexpr const char* kAsciiSamples = TIDE_SOURCE_DIR "/data/samples/ascii";

// The desktop started up: the main window shown, the splash hidden again.
struct DesktopFixture {
  TempFolder home;
  std::unique_ptr<AppState> app = std::make_unique<AppState>();
  QtUi ui;
  SplashWindow splash;
  MainWindow window{*app, ui, splash};
  bool ended = false;

  // A home folder whose Quick Path lists the ASCII samples, or a first start's.
  explicit DesktopFixture(bool withQuickPath = true) {
    if (withQuickPath) home.Write("QwkPath.DAT", std::string("ASCII       TXT    ") + kAsciiSamples + "\r\n");
    home.Write("Portfolo.DAT", std::string("ASCII       TXT") + kAsciiSamples + "***CYCLE20.TXT\r\n" +
                                   "ASCII       TXT" + kAsciiSamples + "***TRENDCYC.TXT\r\n");
    home.Write("TIDE.html", "<html><body>help</body></html>");
    app->shell.HomeFolder = home.Path();
    window.SetProgramEnd([this] { ended = true; });
    InstantClock clock;
    StartUp(*app, ui, window.ShellViews(), clock, home.Path());
  }
  void Press(std::string_view key) { window.ToolbarAction(key)->trigger(); }
  template <typename T = QWidget>
  T& Widget(const char* name) {
    return Named<T>(window, name);
  }
  void LoadFirstFile() { Press("First File"); }
};

}  // namespace tide
