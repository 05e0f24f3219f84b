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
#include <vector>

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

// Tags that sit inside a line of text: a tie reaches across them ("<b>У</b> нас").
// Any other tag, like a paragraph or a line break, ends the text on either side.
bool IsInlineTag(QStringView name) {
  static const QStringList kInline = {"a",    "b",      "big",  "cite", "code", "em",
                                      "font", "i",      "mark", "q",    "s",    "small",
                                      "span", "strong", "sub",  "sup",  "u"};
  return kInline.contains(name.toString(), Qt::CaseInsensitive);
}

// Ties with a no-break space a one-letter word to the word after it and an em
// dash to the word before it, so that no line of the page ends in "в" or starts
// with "—". The space between them, with any line break, becomes one no-break
// space. Tags, attribute values, comments, style sheets and scripts pass
// unchanged.
QString TieShortWords(const QString& html) {
  // The text characters in reading order; kBreak stands for a tag that ends a
  // line of text, inline tags leave no trace.
  constexpr qsizetype kBreak = -1;
  std::vector<qsizetype> flow;
  qsizetype i = 0;
  while (i < html.size()) {
    const QStringView rest = QStringView(html).sliced(i);
    const bool tag = rest.size() > 1 && rest[0] == '<' &&
                     (rest[1].isLetter() || rest[1] == '/' || rest[1] == '!' || rest[1] == '?');
    if (!tag) {
      flow.push_back(i++);
      continue;
    }
    if (rest.startsWith(u"<!--")) {
      const qsizetype close = html.indexOf(u"-->", i + 4);
      i = close < 0 ? html.size() : close + 3;
      flow.push_back(kBreak);
      continue;
    }
    qsizetype nameEnd = i + 1 + (rest[1] == '/' ? 1 : 0);
    const qsizetype nameStart = nameEnd;
    while (nameEnd < html.size() && html[nameEnd].isLetterOrNumber()) ++nameEnd;
    const QStringView name = QStringView(html).sliced(nameStart, nameEnd - nameStart);
    QChar quote;
    qsizetype j = nameEnd;
    for (; j < html.size(); ++j) {
      if (!quote.isNull()) {
        if (html[j] == quote) quote = QChar();
      } else if (html[j] == '"' || html[j] == '\'') {
        quote = html[j];
      } else if (html[j] == '>') {
        break;
      }
    }
    i = j + 1;
    // The contents of a style sheet or a script are not text.
    if (rest[1] != '/' && (name.compare(u"style", Qt::CaseInsensitive) == 0 ||
                           name.compare(u"script", Qt::CaseInsensitive) == 0)) {
      const qsizetype close =
          html.indexOf(QString("</%1").arg(name.toString()), i, Qt::CaseInsensitive);
      i = close < 0 ? html.size() : close;
    }
    if (!IsInlineTag(name)) flow.push_back(kBreak);
  }

  QString tied = html;
  std::vector<bool> dropped(size_t(html.size()), false);
  const auto isSpaceAt = [&](size_t k) { return flow[k] != kBreak && html[flow[k]].isSpace(); };
  // Turns the run of white space around flow[k] into one no-break space, if
  // text stands on both sides of it.
  const auto tie = [&](size_t k) {
    size_t first = k;
    while (first > 0 && isSpaceAt(first - 1)) --first;
    size_t end = k + 1;
    while (end < flow.size() && isSpaceAt(end)) ++end;
    if (first == 0 || flow[first - 1] == kBreak || end == flow.size() || flow[end] == kBreak)
      return;
    tied[flow[first]] = kNoBreakSpace;
    for (size_t m = first + 1; m < end; ++m) dropped[size_t(flow[m])] = true;
  };
  for (size_t k = 0; k < flow.size(); ++k) {
    if (flow[k] == kBreak) continue;
    const QChar c = html[flow[k]];
    const QChar before = k > 0 && flow[k - 1] != kBreak ? html[flow[k - 1]] : QChar(' ');
    const bool wordStart =
        before.isSpace() || before == u'«' || before == u'„' || before == '(' || before == '"';
    if (c.isLetter() && wordStart && k + 1 < flow.size() && isSpaceAt(k + 1)) tie(k + 1);
    if (c == kEmDash && k > 0 && isSpaceAt(k - 1)) tie(k - 1);
  }
  QString result;
  result.reserve(tied.size());
  for (qsizetype n = 0; n < tied.size(); ++n) {
    if (!dropped[size_t(n)]) result += tied[n];
  }
  return result;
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
