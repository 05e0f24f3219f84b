// The freedesktop autostart folder: $XDG_CONFIG_HOME/autostart, by default
// ~/.config/autostart, holding a copy of the program's desktop entry.
#include <QStandardPaths>

#include "desktop/autostart.h"

namespace selenar {

QString StartupFolder() {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return config.isEmpty() ? QString() : config + "/autostart";
}

QString ShortcutFileName() { return "Selenar.desktop"; }

}  // namespace selenar
