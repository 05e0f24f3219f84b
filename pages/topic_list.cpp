/*
 * Names the description packages in a folder and the HTML members inside each. A topic is a
 * package's file name without its .spk extension, and a member is a prefix, a two-digit number and
 * .htm.
 */
#include "pages/topic_list.h"

#include <QDir>

#include "engine/word_tables.h"

namespace selenar {

namespace {

constexpr const char* kExtension = ".spk";

}  // namespace

QStringList ListTopics(const QString& folder) {
  // Case-sensitive, so that every listed topic names a file that PackagePath finds.
  const QStringList files = QDir(folder).entryList(
      {QString("*") + kExtension}, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive,
      QDir::Name | QDir::IgnoreCase);
  QStringList topics;
  // chopped(4) removes the four characters of kExtension, which the case-sensitive filter
  // guarantees end every name.
  for (const QString& file : files) topics << file.chopped(4);
  return topics;
}

QString PackagePath(const QString& folder, const QString& topic) {
  return folder + "/" + topic + kExtension;
}

QString MemberName(const char* prefix, int number) {
  return QString(prefix) + QString::fromStdString(PadNumber(number, 2)) + ".htm";
}

QStringList PackageMembers() {
  struct Range {
    const char* prefix;
    int last;
  };
  QStringList members;
  // The prefixes with their highest numbers, listed each from 1 in this order.
  for (const Range& range :
       {Range{"md_", 30}, Range{"z_", 12}, Range{"f_", 4}, Range{"q_", 4}, Range{"vn_", 2}}) {
    for (int number = 1; number <= range.last; ++number) {
      members << MemberName(range.prefix, number);
    }
  }
  return members;
}

QStringList DayMembers(const DayKeys& keys) {
  return {MemberName("md_", keys.md), MemberName("z_", keys.Zod), MemberName("f_", keys.Faz),
          MemberName("q_", keys.Qual), MemberName("vn_", keys.Vn)};
}

}  // namespace selenar
