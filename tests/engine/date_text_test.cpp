/*
 * Checks the engine's date texts against fixed strings. The general text is day.month.year with an
 * unpadded hour, and it drops the time at midnight; the long text uses genitive month names; the
 * short time is hour:minute. Each rounds to the nearest second before it formats, so a moment just
 * short of midnight or of a minute reads as the next one. Parsing must give back exactly the
 * general text it came from, and DtCor cuts a text just after its seconds.
 */
#include "engine/date_text.h"

#include <gtest/gtest.h>

namespace selenar {
namespace {

TEST(DateText, GeneralDateTextLeavesOutMidnight) {
  EXPECT_EQ(GeneralDateText(SerialDate::FromFields(2000, 1, 6, 18, 14, 45)), "06.01.2000 18:14:45");
  // The hour has no leading zero, while minutes and seconds always have two digits: 7:05:09.
  EXPECT_EQ(GeneralDateText(SerialDate::FromFields(2006, 3, 5, 7, 5, 9)), "05.03.2006 7:05:09");
  EXPECT_EQ(GeneralDateText(SerialDate::FromFields(2006, 3, 1)), "01.03.2006");
  // One second past midnight is not midnight, so the time stays in the text as 0:00:01.
  EXPECT_EQ(GeneralDateText(SerialDate::FromFields(2006, 3, 1, 0, 0, 1)), "01.03.2006 0:00:01");
  // Rounds to the nearest second first.
  EXPECT_EQ(GeneralDateText({SerialDate::FromFields(2006, 3, 1).value - 1e-9}), "01.03.2006");
}

TEST(DateText, LongDateTextUsesGenitiveMonths) {
  EXPECT_EQ(LongDateText(SerialDate::FromFields(2006, 3, 5)), "5 марта 2006");
  EXPECT_EQ(LongDateText(SerialDate::FromFields(2006, 3, 5), true), "05 марта 2006");
  // The long text shows only the date, so the 13 o'clock hour leaves no trace.
  EXPECT_EQ(LongDateText(SerialDate::FromFields(1900, 12, 31, 13)), "31 декабря 1900");
}

TEST(DateText, ShortTimeTextAgreesWithTheGeneralText) {
  EXPECT_EQ(ShortTimeText(SerialDate::FromFields(2026, 12, 24, 4, 29, 50)), "4:29");
  EXPECT_EQ(ShortTimeText(SerialDate::FromFields(2026, 12, 24, 14, 5)), "14:05");
  EXPECT_EQ(ShortTimeText(SerialDate::FromFields(2026, 12, 24)), "0:00");
  // 4:29:59.7 reads 4:30:00 in the general text, so 4:30 here.
  EXPECT_EQ(ShortTimeText(SerialDate::FromFields(2026, 12, 24, 4, 29, 59.7)), "4:30");
}

TEST(DateText, GeneralDateTextReadsBack) {
  // Round trip: each accepted text parses to a moment whose general text is the same string.
  for (const char* text : {"06.01.2000 18:14:45", "05.03.2006 7:05:09", "01.03.2006"}) {
    const auto moment = ParseGeneralDateText(text);
    ASSERT_TRUE(moment.has_value()) << text;
    EXPECT_EQ(GeneralDateText(*moment), text);
  }
  // Rejected texts: empty, an impossible date, another field order, an hour past 23, and a day or
  // month without its leading zero.
  for (const char* text : {"", "31.02.2006", "2006-03-01", "01.03.2006 25:00:00", "1.3.2006"}) {
    EXPECT_FALSE(ParseGeneralDateText(text).has_value()) << text;
  }
}

TEST(DateText, DtCorCutsAfterTheSeconds) {
  const std::pair<const char*, const char*> cases[] = {
      {"21.01.2000 7:41:27", "21.01.2000 7:41:27"},
      {"21.01.2000 7:41:27 extra", "21.01.2000 7:41:27"},
      {"01.03.2006", "01.03.2006"},  // midnight: no colon
      {"12:34", "12:34"},            // last colon among the first three characters
      {"", ""},
  };
  // Each case pairs an input with the prefix DtCor should keep; anything after the seconds is
  // dropped.
  for (const auto& [text, kept] : cases) EXPECT_EQ(DtCor(text), kept) << text;
}

}  // namespace
}  // namespace selenar
