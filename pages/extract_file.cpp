#include "pages/extract_file.h"

#include <zip.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <memory>
#include <optional>

namespace selenar {

namespace {

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct MemberCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool IsFlatName(const QString& name) {
  return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
         !name.contains('\\') && !name.contains(QChar(0));
}

// The member's bytes, or nothing when it is missing, too large or damaged.
std::optional<QByteArray> ReadMember(const QString& archivePath, const QString& member) {
  int error = 0;
  std::unique_ptr<zip_t, ArchiveCloser> archive(
      zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) return std::nullopt;

  const QByteArray name = member.toUtf8();
  const zip_int64_t index = zip_name_locate(archive.get(), name.constData(), 0);
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (index < 0 || zip_stat_index(archive.get(), zip_uint64_t(index), 0, &stat) != 0 ||
      !(stat.valid & ZIP_STAT_SIZE) || stat.size > zip_uint64_t(kMaxMemberSize)) {
    return std::nullopt;
  }

  std::unique_ptr<zip_file_t, MemberCloser> file(
      zip_fopen_index(archive.get(), zip_uint64_t(index), 0));
  if (!file) return std::nullopt;
  QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
  qsizetype filled = 0;
  while (filled < bytes.size()) {
    const zip_int64_t n = zip_fread(file.get(), bytes.data() + filled, bytes.size() - filled);
    if (n <= 0) return std::nullopt;  // a short or damaged member
    filled += qsizetype(n);
  }
  return bytes;
}

}  // namespace

bool ExtractFile(const QString& archive, const QString& member, const QString& folder) {
  if (!IsFlatName(member)) return false;
  const std::optional<QByteArray> bytes = ReadMember(archive, member);
  if (!bytes) return false;

  QTemporaryFile temporary(folder + "/.extracting-XXXXXX");
  if (!temporary.open() || temporary.write(*bytes) != bytes->size() || !temporary.flush()) {
    return false;
  }
  temporary.close();
  // rename replaces whatever entry stands under the name, a symlink included.
  std::error_code error;
  std::filesystem::rename(QFileInfo(temporary.fileName()).filesystemFilePath(),
                          QFileInfo(folder + "/" + member).filesystemFilePath(), error);
  if (error) return false;
  temporary.setAutoRemove(false);
  return true;
}

}  // namespace selenar
