/*
 * Builds the installed shortcut's path from the platform's StartupFolder and ShortcutFileName, and
 * turns autostart on or off by copying or deleting that one file.
 */
#include "desktop/autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace selenar {

QString WithTrailingSeparator(const QString& path) {
  const QChar separator = QDir::separator();
  // Adds no second separator when the folder already ends with one.
  return path.endsWith(separator) ? path : path + separator;
}

QString InstalledShortcutPath() {
  const QString folder = StartupFolder();
  // Without a start-up folder there is nowhere to act: never a relative path.
  if (folder.isEmpty()) return {};
  return WithTrailingSeparator(folder) + ShortcutFileName();
}

bool AutoStartInstalled() {
  const QString path = InstalledShortcutPath();
  return !path.isEmpty() && QFileInfo::exists(path);
}

void SetAutoStart(bool on, const QString& dataFolder) {
  const QString path = InstalledShortcutPath();
  if (path.isEmpty()) return;
  if (!on) {
    QFile::remove(path);
    return;
  }
  const QString shipped = QDir(dataFolder).filePath(ShortcutFileName());
  if (!QFileInfo::exists(shipped)) return;
  // The start-up folder need not exist yet.
  QDir().mkpath(QFileInfo(path).absolutePath());
  // QFile::copy does not overwrite, so an old copy goes first.
  QFile::remove(path);
  QFile::copy(shipped, path);
}

}  // namespace selenar
