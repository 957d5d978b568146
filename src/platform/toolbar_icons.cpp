// The toolbar's images by key.
#include "platform/toolbar_icons.h"

#include <QFile>
#include <QString>

#include <string>

// Resources compiled into a static library are linked in only when something
// names them; Q_INIT_RESOURCE names them, and it must stand outside a namespace.
static void RegisterIconResources() { Q_INIT_RESOURCE(icons); }

namespace tide {
namespace {

QIcon ResourceIcon(const char* file) {
  static const bool registered = (RegisterIconResources(), true);
  (void)registered;
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(file)));
}

}  // namespace

QIcon ToolbarIcon(std::string_view icon) {
  const std::string name(icon);
  static const bool registered = (RegisterIconResources(), true);
  (void)registered;
  if (name.empty() || !QFile::exists(QStringLiteral(":/icons/%1.svg").arg(QString::fromStdString(name)))) return {};
  return ResourceIcon(name.c_str());
}

QIcon ApplicationIcon() { return ResourceIcon("tide98"); }

}  // namespace tide
