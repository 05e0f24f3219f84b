#pragma once
// Small ZIP archives for tests, written with libzip.

#include <zip.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

namespace selenar::test {

using Members = QList<QPair<QByteArray, QByteArray>>;  // name, bytes

// Writes the members, uncompressed when `stored`; false on any failure.
inline bool WriteZip(const QString& path, const Members& members, bool stored = false) {
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  for (const auto& [name, bytes] : members) {
    zip_source_t* source = zip_source_buffer(archive, bytes.constData(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_RAW);
    if (index < 0) {
      zip_source_free(source);
      zip_discard(archive);
      return false;
    }
    if (stored) zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
  }
  return zip_close(archive) == 0;
}

}  // namespace selenar::test
