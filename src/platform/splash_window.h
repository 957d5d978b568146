// The splash window shown during start-up: the whole screen, with a panel of
// 80% of it showing the product's name and version.
#pragma once

#include <QWidget>

#include "platform/control_registry.h"

namespace tide {

class SplashWindow final : public QWidget {
 public:
  // Registers itself as Control::SplashWindow.
  explicit SplashWindow(ControlRegistry& registry);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* panel_;
};

}  // namespace tide
