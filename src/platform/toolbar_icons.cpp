// The toolbar's images by key.
#include "platform/toolbar_icons.h"

#include <QString>

// Resources compiled into a static library are linked in only when something
// names them; Q_INIT_RESOURCE names them, and it must stand outside a namespace.
static void RegisterIconResources() { Q_INIT_RESOURCE(icons); }

namespace tide {
namespace {

struct KeyedImage {
  std::string_view key;
  const char* file;  // in :/icons, without ".svg"
};

constexpr KeyedImage kImages[] = {
    {"Exit", "exit"},
    {"Help", "help"},
    {"Print", "print"},
    {"Setup Wizard", "setup-wizard"},
    {"Move Bars Right", "move-bars-right"},
    {"Move Bars Left", "move-bars-left"},
    {"Decrease Spacing", "decrease-spacing"},
    {"Increase Spacing", "increase-spacing"},
    {"Files", "files"},
    {"Previous File", "previous-file"},
    {"First File", "first-file"},
    {"Next File", "next-file"},
    {"Price Monitor", "price-monitor"},
    {"Customize", "customize"},
    {"Wiper", "wiper"},
    {"Wizard", "wizard"},
};

QIcon ResourceIcon(const char* file) {
  static const bool registered = (RegisterIconResources(), true);
  (void)registered;
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(file)));
}

}  // namespace

QIcon ToolbarIcon(std::string_view key) {
  for (const KeyedImage& image : kImages)
    if (image.key == key) return ResourceIcon(image.file);
  return {};
}

QIcon ApplicationIcon() { return ResourceIcon("tide98"); }

}  // namespace tide
