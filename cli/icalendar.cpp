/*
 * Helpers for writing iCalendar text: escaping a TEXT value, folding a content line to at most 75
 * octets per physical line, and writing a Universal Time moment as a basic date-time with a Z
 * suffix.
 */
#include "cli/icalendar.h"

#include "engine/word_tables.h"

namespace selenar::cli {

namespace {

constexpr std::size_t kMaxLineOctets = 75;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string EscapeText(std::string_view text) {
  std::string escaped;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' || c == ';' || c == ',') {
      escaped += '\\';
      escaped += c;
    } else if (c == '\n' || c == '\r') {
      escaped += "\\n";
      // A CR LF pair becomes a single \n, not two.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\t' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)) {
      escaped += c;
    }
  }
  return escaped;
}

std::string FoldedLine(std::string_view line) {
  std::string folded;
  std::size_t limit = kMaxLineOctets;
  while (line.size() > limit) {
    std::size_t cut = limit;
    while (cut > 0 && IsContinuationByte(line[cut])) --cut;
    if (cut == 0) cut = limit;  // not UTF-8: cut anywhere rather than loop
    folded.append(line.substr(0, cut)).append("\r\n ");
    line.remove_prefix(cut);
    limit = kMaxLineOctets - 1;  // the leading space counts
  }
  return folded.append(line).append("\r\n");
}

std::string UtcDateTimeText(SerialDate universal) {
  const CalendarFields f = universal.Fields();
  return PadNumber(f.year, 4) + PadNumber(f.month, 2) + PadNumber(f.day, 2) + "T" +
         PadNumber(f.hour, 2) + PadNumber(f.minute, 2) + PadNumber(f.second, 2) + "Z";
}

}  // namespace selenar::cli
