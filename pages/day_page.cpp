/*
 * Builds the bytes of a day's HTML page. A fixed header carries the title with the moment and the
 * topic, followed by one block for each package member the day keys select, each rewritten by
 * FntSize for the chosen size. The blocks are then joined with CR LF for the page file.
 */
#include "pages/day_page.h"

#include "pages/package_reader.h"
#include "pages/topic_list.h"

namespace selenar {

namespace {

// The pages declare windows-1252, so the topic name goes through RusToUni while the moment text is
// sent as Latin-1.
constexpr const char* kMeta =
    "<meta http-equiv=\"Content-Language\" content=\"en-us\">\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
    "<title>Selenar</title>\r\n";

}  // namespace

QByteArray HeaderOpeningText() {
  return QByteArray("<html>\r\n\r\n<head>\r\n") + kMeta +
         "</head>\r\n"
         "\r\n"
         "<body style=\"font-family: Tahoma; font-size: 8pt\">\r\n"
         "\r\n"
         "<table border=\"0\" width=\"100%\" id=\"table1\" height=\"32\" cellspacing=\"0\">\r\n"
         "\t<tr>\r\n"
         "\t\t<td height=\"32\" bgcolor=\"#E7E9F1\">\r\n"
         "\t\t<p align=\"center\"><b><font size=\"4\">";
}

// After closing the title table, this text ends the first html element and opens a second one with
// the same meta block; the member blocks follow it in ComposeDayPage.
QByteArray HeaderClosingText() {
  return QByteArray(
             "</font></b></td>\r\n"
             "\t</tr>\r\n"
             "\t</table>\r\n"
             "\r\n"
             "<hr>\r\n"
             "\r\n"
             "</body>\r\n"
             "\r\n"
             "</html>\r\n"
             "\r\n"
             "<html>\r\n"
             "\r\n"
             "<head>\r\n") +
         kMeta + "</head>\r\n\r\n</html>";
}

QByteArray RusToUni(const QString& RusStr) {
  QByteArray text;
  for (const char32_t c : RusStr.toUcs4()) {
    // Only the space stays literal; ASCII letters are encoded too, so "A" gives "&#65;".
    text += c == U' ' ? QByteArray(" ") : "&#" + QByteArray::number(quint32(c)) + ";";
  }
  return text;
}

QList<QByteArray> ComposeDayPage(const QString& packagePath, const QString& topic,
                                 const QString& momentText, const DayKeys& keys,
                                 const FontSize& size) {
  // toLatin1 turns any character outside Latin-1 into '?', so the moment text must keep to
  // Latin-1.
  QList<QByteArray> blocks{HeaderOpeningText() + momentText.toLatin1() + " - " + RusToUni(topic) +
                           HeaderClosingText()};
  const PackageReader package(packagePath);
  for (const QString& member : DayMembers(keys)) {
    // A member that cannot be read gives an empty block, which keeps the remaining blocks in their
    // places.
    blocks << FntSize(package.Read(member).value_or(QByteArray()), size.points, size.htmlSize);
  }
  return blocks;
}

QByteArray PageFileText(const QList<QByteArray>& blocks) {
  QByteArray text;
  // The last block also gets its CR LF.
  for (const QByteArray& block : blocks) text += block + "\r\n";
  return text;
}

}  // namespace selenar
