// The application object exists once.
#include "platform/qt_application.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace tide {
namespace {

// A second call to EnsureQtApplication must reuse the first instance. The offscreen platform comes
// from QT_QPA_PLATFORM, which the test main sets before its first call.
TEST(QtApplication, IsMadeOnceOnTheOffscreenPlatform) {
  EnsureQtApplication();
  QCoreApplication* first = QApplication::instance();
  EnsureQtApplication();
  EXPECT_EQ(QApplication::instance(), first);
  EXPECT_EQ(QApplication::platformName(), "offscreen");
}

}  // namespace
}  // namespace tide
