// The splash window shown during start-up: the whole screen, with a panel of
// 80% of it showing the product's name and version.
#pragma once

#include <QWidget>


namespace tide {

class SplashWindow final : public QWidget {
 public:
  // Named "SplashWindow".
  SplashWindow();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* panel_;
};

}  // namespace tide
