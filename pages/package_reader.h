#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct zip;

namespace selenar {

// Members larger than this are refused: no description fragment comes near it.
inline constexpr qint64 kMaxMemberSize = 4 * 1024 * 1024;

// One description package, opened once to read any number of its members.
class PackageReader {
 public:
  explicit PackageReader(const QString& archivePath);
  ~PackageReader();
  PackageReader(const PackageReader&) = delete;
  PackageReader& operator=(const PackageReader&) = delete;

  // The member's bytes, or nothing when the name is not flat (no folders),
  // or the member is missing, over kMaxMemberSize, or damaged: it is read to
  // its end so that a CRC or a length that differs from its header is found.
  // A damaged, truncated or non-ZIP archive has no members.
  std::optional<QByteArray> Read(const QString& member) const;

 private:
  zip* archive_;
};

}  // namespace selenar
