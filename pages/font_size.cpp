#include "pages/font_size.h"

#include <QByteArrayView>
#include <algorithm>

namespace selenar {

namespace {

// Replaces every match in one pass over the text, building a new one. After a
// match the search goes on `skip` bytes after its start in the new text, but
// never from inside the replacement, so that it always ends; where the
// replacement is shorter than `skip` the bytes in between are copied as they
// are.
QByteArray ReplaceEach(QByteArrayView text, QByteArrayView pattern, QByteArrayView replacement,
                       qsizetype skip) {
  const qsizetype extra = std::max(skip - replacement.size(), qsizetype(0));
  QByteArray result;
  result.reserve(text.size() + text.size() / 4);
  qsizetype from = 0;
  for (qsizetype at = text.indexOf(pattern); at >= 0;) {
    result += text.sliced(from, at - from);
    result += replacement;
    from = std::min(at + pattern.size() + extra, text.size());
    result += text.sliced(at + pattern.size(), from - at - pattern.size());
    at = text.indexOf(pattern, from);
  }
  result += text.sliced(from);
  return result;
}

}  // namespace

QByteArray FntSize(QByteArray InString, int fsize, int fsize2) {
  const QByteArray points = " " + QByteArray::number(fsize) + "pt";
  InString = ReplaceEach(InString, "8pt", points, 3);
  InString = ReplaceEach(InString, "8.0pt", points, 5);
  return ReplaceEach(InString, " size=\"2\"", " size=\"" + QByteArray::number(fsize2 % 10) + "\"",
                     9);
}

}  // namespace selenar
