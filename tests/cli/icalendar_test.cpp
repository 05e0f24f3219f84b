/*
 * Tests the iCalendar text helpers: escaping of property text, folding of long content lines into
 * physical lines of at most 75 octets, and UTC date-time stamps rounded to the nearest second. The
 * folding test checks every result against the folding rules by unfolding it again. That check
 * lets the last cases leave their expected text empty and rely on the rules alone.
 */
#include "cli/icalendar.h"

#include <gtest/gtest.h>

#include <string>

namespace selenar::cli {
namespace {

TEST(ICalendar, TextEscaping) {
  // Backslash, comma and semicolon each gain a backslash, and every line break form (LF, CRLF,
  // lone CR) becomes a literal \n. A bell control character is dropped while a tab is kept, and
  // Cyrillic text passes unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"Лунный день 5", "Лунный день 5"},     {"a,b;c\\d", "a\\,b\\;c\\\\d"},
      {"first\nsecond", "first\\nsecond"},    {"first\r\nsecond\rthird", "first\\nsecond\\nthird"},
      {"bell\a and tab\t", "bell and tab\t"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(EscapeText(text), escaped) << text;
}

// The lead byte gives the sequence length: below 0x80 one, below 0xE0 two, below 0xF0 three,
// otherwise four. A continuation byte in lead position, or a sequence running past the end, fails,
// and each following byte must have the form 10xxxxxx.
bool IsValidUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if ((lead & 0xC0) == 0x80 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

TEST(ICalendar, FoldingAtSeventyFiveOctets) {
  const std::string a75(75, 'a');
  std::string cyrillic = "SUMMARY:";
  for (int i = 0; i < 10; ++i) cyrillic += "Луна";  // two octets a letter
  // 2 + 72 gives 74 ASCII octets, so the first symbol would take octets 75 to 77 and must start
  // the continuation line.
  const std::string symbols = "X:" + std::string(72, 'b') + "♈♉♊♋";
  struct Case {
    std::string line;
    std::string folded;  // empty: only the rules are checked
  };
  const Case cases[] = {
      {"VERSION:2.0", "VERSION:2.0\r\n"},
      {a75, a75 + "\r\n"},
      {a75 + "cd", a75 + "\r\n cd\r\n"},
      {std::string(75 + 74 + 1, 'e'),
       std::string(75, 'e') + "\r\n " + std::string(74, 'e') + "\r\n e\r\n"},
      // 75 octets would end inside the 34th letter.
      {cyrillic, cyrillic.substr(0, 74) + "\r\n " + cyrillic.substr(74) + "\r\n"},
      // A three-octet symbol that would straddle the limit moves whole.
      {symbols, symbols.substr(0, 74) + "\r\n " + symbols.substr(74) + "\r\n"},
      {"SUMMARY:Луна входит в знак Близнецы, Луна входит в знак Стрелец", ""},
      {std::string(300, 'x') + std::string(100, ' ') + cyrillic + cyrillic + symbols, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string folded = FoldedLine(c.line);
    if (!c.folded.empty()) {
      EXPECT_EQ(folded, c.folded);
    }
    ASSERT_TRUE(folded.ends_with("\r\n"));
    std::string unfolded;
    std::size_t start = 0;
    // Walks each CRLF-terminated physical line: none may exceed 75 octets or split a UTF-8
    // sequence, and only continuation lines begin with the single space that unfolding drops.
    for (std::size_t end; (end = folded.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
      const std::string physical = folded.substr(start, end - start);
      EXPECT_LE(physical.size(), 75u);
      EXPECT_TRUE(IsValidUtf8(physical)) << physical;
      EXPECT_EQ(physical.starts_with(' '), start > 0);
      unfolded += start > 0 ? physical.substr(1) : physical;
    }
    // Reaching the end shows that nothing follows the last CRLF.
    EXPECT_EQ(start, folded.size());
    EXPECT_EQ(unfolded, c.line);
  }
}

TEST(ICalendar, UtcDateTimeToTheNearestSecond) {
  // 44.6 seconds rounds up to 45.
  EXPECT_EQ(UtcDateTimeText(SerialDate::FromFields(2000, 1, 6, 18, 14, 44.6)), "20000106T181445Z");
  EXPECT_EQ(UtcDateTimeText(SerialDate::FromFields(1900, 1, 1)), "19000101T000000Z");
}

}  // namespace
}  // namespace selenar::cli
