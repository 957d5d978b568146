// The desktop program.
#include "platform/desktop.h"

#include <QApplication>

#include "io/home_folder.h"
#include "platform/main_window.h"
#include "platform/qt_application.h"
#include "platform/splash_window.h"

namespace tide {

// The splash gets a steady clock that lives only as long as this call.
int RunDesktop(const std::string& homeOverride) {
  SteadyClock clock;
  return RunDesktop(homeOverride, clock);
}

// The Qt application must exist before any widget is made. app, ui, splash and window live in this
// frame throughout exec, so the references the widgets keep stay valid. The home folder is chosen
// before StartUp.
int RunDesktop(const std::string& homeOverride, MonotonicClock& clock) {
  EnsureQtApplication();
  QGuiApplication::setDesktopFileName("tide98");
  const HomeFolderSources sources = CurrentHomeFolderSources(homeOverride);
  AppState app;
  app.shell.HomeFolder = ChooseHomeFolder(sources);
  QtUi ui;
  SplashWindow splash;
  MainWindow window(app, ui, splash);
  StartUp(app, ui, window.ShellViews(), clock, sources.executableFolder);
  return QApplication::exec();
}

}  // namespace tide
