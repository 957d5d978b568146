// Making the Qt application object.
#include "platform/qt_application.h"

#include <QApplication>
#include <QByteArray>

#include <cstdlib>

namespace tide {

void EnsureQtApplication() {
  if (QApplication::instance() != nullptr) return;
  const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (!hasDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps a reference to argc and to argv for the application's lifetime.
  static int argc = 1;
  static char name[] = "tide98";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

}  // namespace tide
