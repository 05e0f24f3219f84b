/*
 * Checks SerialDate, which encodes a calendar moment as a signed day count from 30 December 1899.
 * Before that epoch the integer part counts days backward, while the fraction still counts forward
 * from midnight. Arithmetic, comparison and conversion to fields are tested to work on the real
 * instant, not the raw value. Rounding to the second, month lengths, the date-only helpers and
 * clamping a clock to the selectable range 1900 to 2100 are tested as well.
 */
#include "engine/serial_date.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "engine/calendar_range.h"

namespace selenar {
namespace {

struct EncodingCase {
  double value;
  CalendarFields fields;
};

TEST(SerialDate, EncodesDaysAroundTheEpoch) {
  // For negative values the integer part picks the day and the fraction is still the time after
  // midnight, so -1.25 is 29 December 06:00 and not 28 December 18:00.
  const EncodingCase cases[] = {
      {0.0, {1899, 12, 30, 0, 0, 0}},    {0.5, {1899, 12, 30, 12, 0, 0}},
      {36526.0, {2000, 1, 1, 0, 0, 0}},  {-1.25, {1899, 12, 29, 6, 0, 0}},
      {-2.25, {1899, 12, 28, 6, 0, 0}},  {-36522.5, {1800, 1, 1, 12, 0, 0}},
      {-657434.0, {100, 1, 1, 0, 0, 0}}, {-115858.0, {1582, 10, 15, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Each case is checked both ways: the value decodes to the fields, and the fields encode back
    // to exactly the value.
    const CalendarFields f = SerialDate{c.value}.Fields();
    EXPECT_EQ(f.year, c.fields.year);
    EXPECT_EQ(f.month, c.fields.month);
    EXPECT_EQ(f.day, c.fields.day);
    EXPECT_EQ(f.hour, c.fields.hour);
    EXPECT_EQ(f.minute, c.fields.minute);
    const auto& d = c.fields;
    EXPECT_DOUBLE_EQ(SerialDate::FromFields(d.year, d.month, d.day, d.hour, d.minute).value,
                     c.value);
  }
}

TEST(SerialDate, ArithmeticWorksOnTheInstantNotTheEncoding) {
  // One day before 29 December 1899 06:00 is 28 December 06:00, not -0.25.
  EXPECT_DOUBLE_EQ(SerialDate{-1.25}.AddDays(-1).value, -2.25);
  // Crossing the epoch either way keeps the time of day.
  EXPECT_DOUBLE_EQ(SerialDate{-1.25}.AddDays(2).value, 1.25);
  // 0.25 is 30 December 06:00; a day earlier is 29 December 06:00, which encodes as -1.25.
  EXPECT_DOUBLE_EQ(SerialDate{0.25}.AddDays(-1).value, -1.25);
  // Subtracting 30 hours from 29 December 06:00 reaches 28 December 00:00, encoded as -2.0.
  EXPECT_DOUBLE_EQ(SerialDate{-1.25}.AddMinutes(-6 * 60 - 1440).value, -2.0);
  // The raw values would order the other way; comparison goes by instant.
  EXPECT_TRUE(SerialDate{-1.75} > SerialDate{-1.25});  // 18:00 is after 06:00
}

TEST(SerialDate, FieldsRoundToTheNearestSecond) {
  // Being 1e-9 day short of noon, under a tenth of a millisecond, must round up to 12:00:00 rather
  // than truncate to 11:59:59.
  const SerialDate almostNoon{SerialDate::FromFields(2006, 3, 15, 12).value - 1e-9};
  const CalendarFields f = almostNoon.Fields();
  EXPECT_EQ(f.hour, 12);
  EXPECT_EQ(f.minute, 0);
  EXPECT_EQ(f.second, 0);
  // Rounding can carry into the next day: a hair before midnight reads as the 16th at 00:00.
  const CalendarFields midnight =
      SerialDate{SerialDate::FromFields(2006, 3, 16).value - 1e-9}.Fields();
  EXPECT_EQ(midnight.day, 16);
  EXPECT_EQ(midnight.hour, 0);
}

TEST(SerialDate, SameDateAndDateOnly) {
  const SerialDate march1 = SerialDate::FromFields(2006, 3, 1);
  EXPECT_TRUE(IsSameDate(march1, SerialDate::FromFields(2006, 3, 1, 23, 59)));
  EXPECT_FALSE(IsSameDate(SerialDate::FromFields(2006, 2, 28, 23, 59), march1));
  EXPECT_EQ(DateOnly(SerialDate::FromFields(2006, 3, 1, 17, 45)), march1);
  // Before the epoch the date part is the integer part, not the floor: -1.25 becomes -1.0,
  // midnight of 29 December.
  EXPECT_DOUBLE_EQ(DateOnly(SerialDate{-1.25}).value, -1.0);
}

TEST(SerialDate, WithYearMonthLowersAMissingDay) {
  const SerialDate march31 = SerialDate::FromFields(2006, 3, 31, 14, 35, 20);
  // When the target month is shorter, the day falls to that month's last day and the time of day
  // is kept: 31 March moved to April gives 30 April.
  EXPECT_EQ(WithYearMonth(march31, 2006, 4), SerialDate::FromFields(2006, 4, 30, 14, 35, 20));
  EXPECT_EQ(WithYearMonth(march31, 2004, 2), SerialDate::FromFields(2004, 2, 29, 14, 35, 20));
  EXPECT_EQ(WithYearMonth(SerialDate::FromFields(2004, 2, 29), 2005, 2),
            SerialDate::FromFields(2005, 2, 28));
  // A target month long enough for the day keeps the day unchanged.
  EXPECT_EQ(WithYearMonth(march31, 2007, 1), SerialDate::FromFields(2007, 1, 31, 14, 35, 20));
}

// A system clock outside the range selects its nearest end, whole.
TEST(SerialDate, NearestSelectableMoment) {
  const auto at = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return SerialDate::FromFields(y, mo, d, h, mi, s);
  };
  // Pairs of clock reading and selected moment. A reading inside the range is kept. One after 2100
  // becomes the last second of 2100. One before 1900 becomes midnight opening 1900.
  const std::pair<SerialDate, SerialDate> cases[] = {
      {at(2006, 3, 5, 14, 35), at(2006, 3, 5, 14, 35)},
      {at(1900, 1, 1), at(1900, 1, 1)},
      {at(2100, 12, 31, 23, 59, 59), at(2100, 12, 31, 23, 59, 59)},
      {at(2101, 1, 1, 0, 0, 1), at(2100, 12, 31, 23, 59, 59)},
      {at(2300, 6, 30, 12), at(2100, 12, 31, 23, 59, 59)},
      {at(1899, 12, 31, 23, 59), at(1900, 1, 1)},
      {at(1800, 1, 1, 12), at(1900, 1, 1)},
  };
  for (const auto& [clock, selected] : cases) {
    // Compared field by field down to the second, so a reading in range must come back exactly.
    const CalendarFields got = NearestSelectableMoment(clock).Fields();
    const CalendarFields want = selected.Fields();
    EXPECT_EQ(std::tie(got.year, got.month, got.day, got.hour, got.minute, got.second),
              std::tie(want.year, want.month, want.day, want.hour, want.minute, want.second));
  }
}

TEST(SerialDate, MonthLengthsAndValidity) {
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2006, 4), 30);
  // A month outside 1 to 12 gives zero days instead of failing.
  EXPECT_EQ(DaysInMonth(2006, 13), 0);
  EXPECT_TRUE(IsValidDate(2004, 2, 29));
  EXPECT_FALSE(IsValidDate(2006, 2, 29));
  EXPECT_FALSE(IsValidDate(2006, 0, 1));
}

}  // namespace
}  // namespace selenar
