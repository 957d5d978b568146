// The command line's Ui.
#include "cli/console_ui.h"

#include <ostream>

namespace tide {

void ConsoleUi::ShowMessage(std::string_view text, std::string_view title) {
  errors_ << title << ": " << text << '\n';
  failed_ = true;
}

}  // namespace tide
