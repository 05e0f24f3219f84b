#include "pages/package_reader.h"

#include <zip.h>

#include <QFile>
#include <memory>

namespace selenar {

namespace {

struct MemberCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool IsFlatName(const QString& name) {
  return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
         !name.contains('\\') && !name.contains(QChar(0));
}

}  // namespace

PackageReader::PackageReader(const QString& archivePath) {
  int error = 0;
  // No ZIP_CHECKCONS: it reads every member's header, seconds for a huge
  // package, while each member read is checked to its end anyway.
  archive_ = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &error);
}

PackageReader::~PackageReader() {
  if (archive_ != nullptr) zip_discard(archive_);
}

std::optional<QByteArray> PackageReader::Read(const QString& member) const {
  if (archive_ == nullptr || !IsFlatName(member)) return std::nullopt;
  const QByteArray name = member.toUtf8();
  const zip_int64_t index = zip_name_locate(archive_, name.constData(), 0);
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (index < 0 || zip_stat_index(archive_, zip_uint64_t(index), 0, &stat) != 0 ||
      !(stat.valid & ZIP_STAT_SIZE) || stat.size > zip_uint64_t(kMaxMemberSize)) {
    return std::nullopt;
  }

  std::unique_ptr<zip_file_t, MemberCloser> file(zip_fopen_index(archive_, zip_uint64_t(index), 0));
  if (!file) return std::nullopt;
  QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
  qsizetype filled = 0;
  while (filled < bytes.size()) {
    const zip_int64_t n = zip_fread(file.get(), bytes.data() + filled, bytes.size() - filled);
    if (n <= 0) return std::nullopt;  // shorter than its header says, or damaged
    filled += qsizetype(n);
  }
  // One more read must meet the end: libzip checks the CRC and the length
  // there, and a member longer than stated is never inflated further.
  char extra = 0;
  if (zip_fread(file.get(), &extra, 1) != 0) return std::nullopt;
  return bytes;
}

}  // namespace selenar
