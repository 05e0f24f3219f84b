/*
 * Writes one package member into a folder through a temporary file in that folder. The temporary
 * file is renamed to the member's name only after it is fully written and flushed, so the name
 * never holds a partial file.
 */
#include "pages/extract_file.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

namespace selenar {

bool ExtractFile(const QString& archive, const QString& member, const QString& folder) {
  const std::optional<QByteArray> bytes = PackageReader(archive).Read(member);
  if (!bytes) return false;

  QTemporaryFile temporary(folder + "/.extracting-XXXXXX");
  if (!temporary.open() || temporary.write(*bytes) != bytes->size() || !temporary.flush()) {
    // On this return and on a failed rename, the temporary file is still set to auto-remove and is
    // deleted when it goes out of scope.
    return false;
  }
  temporary.close();
  // rename replaces whatever entry stands under the name, a symlink included.
  std::error_code error;
  std::filesystem::rename(QFileInfo(temporary.fileName()).filesystemFilePath(),
                          QFileInfo(folder + "/" + member).filesystemFilePath(), error);
  if (error) return false;
  // After the rename, the temporary name no longer exists, so removal is turned off on success
  // only.
  temporary.setAutoRemove(false);
  return true;
}

}  // namespace selenar
