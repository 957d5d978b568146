// The splash window.
#include "platform/splash_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/start_up.h"
#include "shell/window_layout.h"

namespace tide {

// A frameless splash window: a navy background under a grey boxed panel holding the name and
// version. The panel's geometry is set only in resizeEvent, which follows the setGeometry at the
// end.
SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  // Not the main window's title, so that a window manager or a script tells the two apart.
  setWindowTitle(QString(kSplashProductName) + " " + kSplashVersionText);
  setObjectName("SplashWindow");
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(0, 0, 128));
  setPalette(colours);

  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::Box);
  frame->setLineWidth(3);
  frame->setAutoFillBackground(true);
  QPalette panelColours = frame->palette();
  panelColours.setColor(QPalette::Window, QColor(192, 192, 192));
  frame->setPalette(panelColours);
  auto* layout = new QVBoxLayout(frame);
  auto* name = new QLabel(kSplashProductName, frame);
  QFont big = name->font();
  big.setPointSize(72);
  big.setBold(true);
  name->setFont(big);
  auto* version = new QLabel(kSplashVersionText, frame);
  QFont medium = version->font();
  medium.setPointSize(24);
  version->setFont(medium);
  for (QLabel* label : {name, version}) {
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
  }
  // Kept so resizeEvent can place the panel; the layout only arranges the two labels inside it.
  panel_ = frame;

  const QScreen* screen = QGuiApplication::primaryScreen();
  // Covers the whole primary screen, or 1024 by 768 pixels at the origin when there is no primary
  // screen.
  setGeometry(screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768));
}

void SplashWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // 80% of the screen, its corner at 10% of each side.
  const TwipsRect panel = SplashPanelRect({0, 0, static_cast<float>(width()), static_cast<float>(height())});
  // The panel's float edges are truncated to whole pixels. For a 1920 by 1080 window, the rule
  // above gives a panel at (192, 108) of 1536 by 864.
  panel_->setGeometry(QRect(static_cast<int>(panel.left), static_cast<int>(panel.top), static_cast<int>(panel.width),
                            static_cast<int>(panel.height)));
}

}  // namespace tide
