#include "engine/traditional_lunar_day.h"

#include <gtest/gtest.h>

#include "engine/lunar_phases.h"
#include "engine/moon_rise_set.h"
#include "engine/precise_phases.h"

namespace selenar {
namespace {

constexpr double kMinute = 1.0 / 1440.0;
constexpr double kSecond = kMinute / 60.0;
const GeoPlace kMoscow{55.75, 37.5833};
const GeoPlace kMurmansk{68.9585, 33.0827};

TEST(TraditionalLunarDay, LunationsOfTwentyNineAndThirtyDays) {
  struct Case {
    SerialDate inside;
    std::size_t days;
  };
  // Moscow: the lunation of 18 January 2026 holds 29 moonrises, the next one 28.
  const Case cases[] = {
      {SerialDate::FromFields(2026, 2, 1), 30},
      {SerialDate::FromFields(2026, 3, 1), 29},
  };
  const FixedTimeZone moscowTime(-180);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    const TraditionalLunation lunation = TraditionalLunationOf(c.inside, kMoscow);
    ASSERT_EQ(lunation.starts.size(), c.days);
    EXPECT_EQ(lunation.starts.front(), PreviousNewMoon(c.inside));
    EXPECT_EQ(lunation.end, NextNewMoon(c.inside));
    // Every later day starts at that date's moonrise.
    for (std::size_t k = 1; k < lunation.starts.size(); ++k) {
      const SerialDate start = lunation.starts[k];
      const MoonRiseSet riseSet =
          MoonRiseSetOfDate(UniversalToLocal(start, moscowTime), kMoscow, moscowTime);
      ASSERT_TRUE(riseSet.rise.has_value());
      EXPECT_NEAR(riseSet.rise->Instant(), start.Instant(), kSecond);
      EXPECT_GT(start, lunation.starts[k - 1]);
    }
    // The last day ends at the next new moon, within a day of its start.
    EXPECT_LT(lunation.end.Instant() - lunation.starts.back().Instant(), 1.1);
  }
}

TEST(TraditionalLunarDay, DayOfAMoment) {
  const SerialDate moment = SerialDate::FromFields(2026, 2, 1, 12, 0);
  const TraditionalLunation lunation = TraditionalLunationOf(moment, kMoscow);
  const LunarDaySpan day = TraditionalLunarDay(moment, kMoscow);
  ASSERT_GE(day.number, 2);
  EXPECT_EQ(day.start, lunation.starts[day.number - 1]);
  EXPECT_EQ(day.end, lunation.starts[day.number]);
  EXPECT_LE(day.start, moment);
  EXPECT_LT(moment, day.end);
  // A day holds its start, not its end.
  EXPECT_EQ(TraditionalLunarDay(day.start, kMoscow).number, day.number);
  EXPECT_EQ(TraditionalLunarDay(day.end, kMoscow).number, day.number + 1);
  // Day 1 runs from the new moon to the first moonrise.
  const LunarDaySpan first = TraditionalLunarDay(lunation.starts[0].AddMinutes(1), kMoscow);
  EXPECT_EQ(first.number, 1);
  EXPECT_EQ(first.start, lunation.starts[0]);
  EXPECT_EQ(first.end, lunation.starts[1]);
  // Half a second before the new moon already counts as day 1.
  EXPECT_EQ(TraditionalLunarDay(lunation.end.AddMinutes(-0.4 / 60), kMoscow).number, 1);
  EXPECT_EQ(DayOfLunation(lunation, lunation.end).number, 0);
}

TEST(TraditionalLunarDay, PolarDaysWithoutRiseOrSet) {
  // Murmansk, December 2025: from the 3rd to the 8th the Moon neither rises
  // nor sets, and one lunar day lasts all of that time.
  const FixedTimeZone moscowTime(-180);
  const SerialDate moment = SerialDate::FromFields(2025, 12, 5, 9, 0);
  const MoonRiseSet riseSet = MoonRiseSetOfDate(moment, kMurmansk, moscowTime);
  EXPECT_FALSE(riseSet.rise.has_value());
  EXPECT_FALSE(riseSet.set.has_value());
  const LunarDaySpan day = TraditionalLunarDay(moment, kMurmansk);
  EXPECT_EQ(day.number, 8);
  EXPECT_NEAR(day.start.Instant(), SerialDate::FromFields(2025, 12, 2, 9, 45, 30).Instant(),
              kMinute);
  EXPECT_NEAR(day.end.Instant(), SerialDate::FromFields(2025, 12, 9, 17, 5, 10).Instant(), kMinute);
  EXPECT_EQ(TraditionalLunationOf(moment, kMurmansk).starts.size(), 15u);
}

TEST(TraditionalLunarDay, PreciseCountStartsAtThePreciseNewMoon) {
  const SerialDate moment = SerialDate::FromFields(2026, 2, 1);
  const TraditionalLunation lunation =
      TraditionalLunationOf(moment, kMoscow, NewMoonModel::Precise);
  EXPECT_EQ(lunation.starts.front(), PrecisePreviousNewMoon(moment));
  EXPECT_EQ(lunation.end, PreciseNextNewMoon(moment));
}

}  // namespace
}  // namespace selenar
