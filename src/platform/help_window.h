// The help viewer: the help document in a window of its own.
#pragma once

#include <QTextBrowser>

#include <string_view>

namespace tide {

class HelpWindow final : public QTextBrowser {
 public:
  HelpWindow();
  // Shows the document's first page and brings the window to the front.
  void ShowContents(std::string_view helpFile);

 protected:
  // Escape and the platform's Close key (Ctrl+W) close the window.
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tide
