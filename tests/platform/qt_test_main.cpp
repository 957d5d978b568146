// The Qt tests run on the offscreen platform, so they need no display.
#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/qt_application.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  tide::EnsureQtApplication();
  return RUN_ALL_TESTS();
}
