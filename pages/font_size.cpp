#include "pages/font_size.h"

#include <algorithm>

namespace selenar {

namespace {

// Replaces every match, searching on from `skip` bytes after the start of
// each match; never from inside the replacement, so that it always ends.
void ReplaceEach(QByteArray& text, const QByteArray& pattern, const QByteArray& replacement,
                 qsizetype skip) {
  skip = std::max(skip, replacement.size());
  qsizetype at = text.indexOf(pattern);
  while (at >= 0) {
    text.replace(at, pattern.size(), replacement);
    at = text.indexOf(pattern, at + skip);
  }
}

}  // namespace

QByteArray FntSize(QByteArray InString, int fsize, int fsize2) {
  const QByteArray points = " " + QByteArray::number(fsize) + "pt";
  ReplaceEach(InString, "8pt", points, 3);
  ReplaceEach(InString, "8.0pt", points, 5);
  ReplaceEach(InString, " size=\"2\"", " size=\"" + QByteArray::number(fsize2 % 10) + "\"", 9);
  return InString;
}

}  // namespace selenar
