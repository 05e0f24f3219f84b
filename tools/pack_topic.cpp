// selenar-pack: converts the UTF-8 fragments of one topic to Windows-1251 and
// packs them into the topic's package. Fails, writing nothing, when a member
// is missing or a fragment does not convert. On the way it ties one-letter
// words and dashes to their neighbours, so that the sources stay plain text.
#include <zip.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <cstdio>
#include <ctime>
#include <list>

#include "pages/topic_list.h"
#include "pages/windows1251.h"

namespace {

// Every package carries the same time stamp, so that builds are reproducible.
constexpr std::time_t kStamp = 1767225600;  // 1 January 2026

int Fail(const QString& message) {
  std::fprintf(stderr, "selenar-pack: %s\n", qPrintable(message));
  return 1;
}

// The first character that Windows-1251 lacks, for the message.
QString FirstUnconvertible(const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    const QString one = QString::fromUcs4(&c, 1);
    if (!selenar::ToWindows1251(one))
      return QString("U+%1 '%2'").arg(quint32(c), 4, 16, QChar('0')).arg(one);
  }
  return {};
}

constexpr QChar kNoBreakSpace(0x00A0);
constexpr QChar kEmDash(0x2014);

// Ties with a no-break space a one-letter word to the word after it and an em
// dash to the word before it, so that no line of the page ends in "в" or starts
// with "—". Only plain spaces in text are replaced: tags, attribute values and
// comments pass unchanged.
QString TieShortWords(QString html) {
  enum class At { Text, Tag, Quoted, Comment } at = At::Text;
  QChar quote;
  bool wordStart = true;  // a letter here would begin a word
  for (qsizetype i = 0; i < html.size(); ++i) {
    const QChar c = html[i];
    if (at == At::Comment) {
      if (QStringView(html).sliced(i).startsWith(u"-->")) {
        at = At::Text;
        i += 2;
        wordStart = true;
      }
      continue;
    }
    if (at == At::Quoted) {
      if (c == quote) at = At::Tag;
      continue;
    }
    if (at == At::Tag) {
      if (c == '"' || c == '\'') {
        quote = c;
        at = At::Quoted;
      } else if (c == '>') {
        at = At::Text;
        wordStart = true;
      }
      continue;
    }
    const QChar next = i + 1 < html.size() ? html[i + 1] : QChar();
    if (c == '<' && (next.isLetter() || next == '/' || next == '!' || next == '?')) {
      at = QStringView(html).sliced(i).startsWith(u"<!--") ? At::Comment : At::Tag;
      continue;
    }
    if (c.isLetter() && wordStart && next == ' ') html[i + 1] = kNoBreakSpace;
    if (c == kEmDash && i > 0 && html[i - 1] == ' ') html[i - 1] = kNoBreakSpace;
    wordStart = c.isSpace() || c == u'«' || c == u'„' || c == '(' || c == '"';
  }
  return html;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList args = application.arguments();
  if (args.size() != 3) return Fail("usage: selenar-pack <package.spk> <topic folder>");
  const QString output = args[1];
  const QDir source(args[2]);

  // libzip reads its sources when the archive is closed, so they must live until then.
  std::list<QByteArray> members;
  QStringList problems;
  for (const QString& name : selenar::PackageMembers()) {
    QFile file(source.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
      problems << name + ": missing";
      continue;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(file.readAll());
    if (utf8.hasError()) {
      problems << name + ": not UTF-8";
      continue;
    }
    const std::optional<QByteArray> bytes = selenar::ToWindows1251(TieShortWords(text));
    if (!bytes) {
      problems << name + ": no Windows-1251 code for " + FirstUnconvertible(text);
      continue;
    }
    members.push_back(*bytes);
  }
  if (!problems.isEmpty()) {
    return Fail(QString("%1: %2").arg(source.path(), problems.join("; ")));
  }

  const QByteArray temporary = QFile::encodeName(output + ".part");
  int error = 0;
  zip_t* archive = zip_open(temporary.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return Fail(output + ": cannot be created");
  auto member = members.begin();
  for (const QString& name : selenar::PackageMembers()) {
    zip_source_t* bytes = zip_source_buffer(archive, member->constData(), member->size(), 0);
    const zip_int64_t index =
        bytes ? zip_file_add(archive, name.toLatin1().constData(), bytes, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0 || zip_file_set_mtime(archive, zip_uint64_t(index), kStamp, 0) != 0) {
      if (bytes && index < 0) zip_source_free(bytes);
      zip_discard(archive);
      return Fail(output + ": " + name + " cannot be added");
    }
    ++member;
  }
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    QFile::remove(QFile::decodeName(temporary));
    return Fail(output + ": cannot be written");
  }
  QFile::remove(output);
  if (!QFile::rename(QFile::decodeName(temporary), output)) {
    return Fail(output + ": cannot be written");
  }
  return 0;
}
