// The program's images: one SVG of our own per toolbar key, and the program's
// icon, built into the program as Qt resources under :/icons.
#pragma once

#include <QIcon>

#include <string_view>

namespace tide {

// The image of the toolbar button with this key (a key of ToolbarButtons(),
// matched exactly); an empty QIcon for any other key.
QIcon ToolbarIcon(std::string_view key);

// The program's own icon, for its windows (the menu entry uses the installed copy).
QIcon ApplicationIcon();

}  // namespace tide
