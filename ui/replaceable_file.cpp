#include "ui/replaceable_file.h"

#include <QFileInfo>

namespace selenar {

bool IsReplaceableFile(const QString& path) {
  const QFileInfo info(path);
  // exists() and isFile() follow links; a dangling link does not exist.
  if (info.isSymLink()) return info.exists() && info.isFile();
  return !info.exists() || info.isFile();
}

}  // namespace selenar
