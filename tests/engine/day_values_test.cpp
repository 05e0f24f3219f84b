#include "engine/day_values.h"

#include <gtest/gtest.h>

#include "engine/date_text.h"

namespace selenar {
namespace {

TEST(DayValues, NewMoonEveningInMoscow) {
  const FixedTimeZone moscow(-180);
  const DayValues v = ComputeDayValues(SerialDate::FromFields(2000, 1, 6, 21, 14), moscow);
  EXPECT_EQ(v.momentUT, SerialDate::FromFields(2000, 1, 6, 18, 14));
  EXPECT_EQ(v.lunarDay, 30);  // 45 seconds before the new moon
  EXPECT_EQ(v.sign, 10);
  EXPECT_EQ(v.signPosition, "15° 44' Козерога");
  EXPECT_EQ(v.visibilityText, "Видимость Луны: 0 %");
  EXPECT_EQ(v.phaseCode, 1);
  EXPECT_EQ(v.phaseText, "Новолуние\r\n06.01.2000 21:14:45");
  EXPECT_EQ(GeneralDateText(v.nextNewMoon), "06.01.2000 21:14:45");
  EXPECT_EQ(GeneralDateText(v.nextFullMoon), "21.01.2000 7:41:27");
  EXPECT_EQ(v.courseText, "Восходящая");
  EXPECT_EQ(v.elementText, "День холода");
  EXPECT_EQ(v.keys.md, 30);
  EXPECT_EQ(v.keys.Zod, 10);
  EXPECT_EQ(v.keys.Faz, 1);
  EXPECT_EQ(v.keys.Qual, 3);
  EXPECT_EQ(v.keys.Vn, 1);
  EXPECT_EQ(v.tooltip, "30 л/д\r\nВидимость 0%\r\n15° 44' Козерога\r\nДень холода\r\nВосходящая");
}

TEST(DayValues, DescendingMoonAndPageKeys) {
  const FixedTimeZone moscow(-180);
  const DayValues v = ComputeDayValues(SerialDate::FromFields(2006, 3, 15, 12), moscow);
  EXPECT_EQ(v.sign, 6);
  EXPECT_EQ(v.signPosition, "28° 54' Девы");
  EXPECT_EQ(v.courseCode, 2);
  EXPECT_EQ(v.keys.Vn, 2);
  EXPECT_EQ(v.keys.Qual, 3);
  EXPECT_EQ(v.keys.Faz, 4);
  EXPECT_EQ(v.phaseText, "Убывающая");
  EXPECT_EQ(v.tooltip.substr(v.tooltip.rfind("\r\n") + 2), "Нисходящая");
  EXPECT_LT(v.previousFullMoon, v.moment);
  EXPECT_LT(v.previousNewMoon, v.previousFullMoon);
  EXPECT_LT(v.moment, v.nextNewMoon);
}

TEST(DayValues, LunarDaySpanInBothCounts) {
  const FixedTimeZone moscow(-180);
  // Day 30 of the lunation that ends with the new moon of 6 January 2000
  // (18:14:45 UT) runs from 01:32 to 21:14 local.
  const DayValues v = ComputeDayValues(SerialDate::FromFields(2000, 1, 6, 12), moscow);
  EXPECT_EQ(v.lunarDay, 30);
  EXPECT_EQ(GeneralDateText(v.lunarDayStart).substr(0, 16), "06.01.2000 1:32:");
  EXPECT_EQ(GeneralDateText(v.lunarDayEnd), "06.01.2000 21:14:45");
  // Counted from moonrise in Moscow the same moment falls in another day,
  // which began at a moonrise and holds the moment.
  const MoonOptions fromMoonrise{false, true, {55.75, 37.5833}};
  const DayValues t =
      ComputeDayValues(SerialDate::FromFields(2000, 1, 6, 12), moscow, fromMoonrise);
  EXPECT_LE(t.lunarDayStart, t.moment);
  EXPECT_LT(t.moment, t.lunarDayEnd);
  EXPECT_EQ(t.lunarDayEnd, v.lunarDayEnd);  // the last day ends at the new moon
  EXPECT_EQ(t.keys.md, t.lunarDay);
  // The other values do not depend on the count.
  EXPECT_EQ(t.signPosition, v.signPosition);
  EXPECT_EQ(t.phaseText, v.phaseText);
}

TEST(DayValues, PreciseModel) {
  const FixedTimeZone utc(0);
  const MoonOptions precise{true, false, {}};
  const DayValues v = ComputeDayValues(SerialDate::FromFields(2000, 1, 6, 18, 14), utc, precise);
  EXPECT_EQ(v.phaseText, "Новолуние\r\n06.01.2000 18:13:42");
  EXPECT_EQ(v.lunarDay, 1);
  EXPECT_EQ(GeneralDateText(v.lunarDayStart), "06.01.2000 18:13:42");
  // The apparent longitude of the precise Moon, not the short series.
  EXPECT_NEAR(v.longitude, 285.6, 0.2);
  EXPECT_NE(v.longitude, ComputeDayValues(v.moment, utc).longitude);
}

}  // namespace
}  // namespace selenar
