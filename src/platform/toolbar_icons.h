// The program's images: one SVG of our own per toolbar button, and the program's
// icon, built into the program as Qt resources under :/icons.
#pragma once

#include <QIcon>

#include <string_view>

namespace tide {

// The image of that name among the program's icons (a toolbar button's icon,
// "files" for :/icons/files.svg); an empty QIcon for no name.
QIcon ToolbarIcon(std::string_view icon);

// The program's own icon, for its windows (the menu entry uses the installed copy).
QIcon ApplicationIcon();

}  // namespace tide
