// The help viewer.
#include "platform/help_window.h"

#include <QKeyEvent>
#include <QUrl>

namespace tide {

HelpWindow::HelpWindow() {
  setWindowTitle("TIDE98 Help");
  // Links clicked in the document open outside the viewer.
  setOpenExternalLinks(true);
  resize(760, 860);
}

void HelpWindow::ShowContents(std::string_view helpFile) {
  // Built from data and size, since a string_view need not end with a null character.
  setSource(QUrl::fromLocalFile(QString::fromUtf8(helpFile.data(), static_cast<int>(helpFile.size()))));
  show();
  raise();
  activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Close)) {
    close();
    return;
  }
  // Every other key goes to QTextBrowser, which scrolls the page.
  QTextBrowser::keyPressEvent(event);
}

}  // namespace tide
