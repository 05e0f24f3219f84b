/*
 * Checks the event lists from lunar_events against the point functions they must agree with.
 * Phases are checked against the lunation number and the waxing code, lunar day spans against the
 * day number from the Moon's age, and sign entries against MoonSign. Each year test probes one
 * second either side of every event, then samples hourly to show that no change is missed or
 * counted twice. The year tests run for 1900, 2000 and 2100, and the January 2000 new moon is
 * pinned to the second.
 */
#include "engine/lunar_events.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/lunar_day.h"
#include "engine/lunar_phases.h"
#include "engine/moon_age.h"
#include "engine/zodiac.h"

namespace selenar {
namespace {

// SerialDate counts in days, so one second is 1/86400 of a day.
constexpr double kSecond = 1.0 / 86400.0;

SerialDate Shifted(SerialDate moment, double days) { return moment.AddDays(days); }

int LunarDayAt(SerialDate universal) {
  return static_cast<int>(LunarDayNumber(MoonAge(universal)));
}

// Changes at every new moon and every full moon.
int PhaseStateAt(SerialDate universal) {
  // Lunation 953 waxing gives 1906 and waning gives 1907, and the next new moon gives 954·2 =
  // 1908, so the value rises by one at each phase event.
  return LunationNumber(universal) * 2 + (WaxWaneCode(universal) == 4);
}

// Samples the value hourly over the span: an hour in which it changes must
// hold exactly one of the instants, any other hour none.
void ExpectOneInstantPerChange(const std::vector<SerialDate>& instants,
                               const std::function<int(SerialDate)>& value, SerialDate from,
                               int hours) {
  // The instants must be sorted: next only moves forward, so each instant is counted in the first
  // hour whose end reaches it.
  std::size_t next = 0;
  int changes = 0;
  int previous = value(from);
  for (int hour = 1; hour <= hours; ++hour) {
    const SerialDate sample = from.AddMinutes(hour * 60.0);
    int inside = 0;
    for (; next < instants.size() && instants[next] <= sample; ++next) ++inside;
    const int current = value(sample);
    const int expected = current != previous ? 1 : 0;
    changes += expected;
    // Stops at the first wrong hour so that one missed instant does not fail every hour after it.
    if (inside != expected) {
      ADD_FAILURE() << inside << " instants in the hour before " << sample.value;
      return;
    }
    previous = current;
  }
  // Every instant must fall inside the sampled span, and at least one change must occur, so an
  // empty list cannot pass.
  EXPECT_EQ(next, instants.size());
  EXPECT_GT(changes, 0);
}

class LunarEventsOverAYear : public ::testing::TestWithParam<int> {
 protected:
  SerialDate from = SerialDate::FromFields(GetParam(), 1, 1);
  SerialDate to = SerialDate::FromFields(GetParam() + 1, 1, 1);
  // Hours come from day numbers, so a leap year samples 8784 hours and any other year 8760.
  int hours = (DayNumberOfDate(GetParam() + 1, 1, 1) - DayNumberOfDate(GetParam(), 1, 1)) * 24;
};

TEST_P(LunarEventsOverAYear, PhasesChangeTheLunationAndTheWaxing) {
  const auto phases = PhasesBetween(from, to);
  std::vector<SerialDate> instants;
  for (const PhaseEvent& event : phases) {
    const SerialDate before = Shifted(event.instant, -kSecond);
    const SerialDate after = Shifted(event.instant, kSecond);
    if (event.phase == kNewMoon) {
      EXPECT_EQ(LunationNumber(after), LunationNumber(before) + 1) << event.instant.value;
    } else {
      EXPECT_EQ(event.phase, kFullMoon);
      EXPECT_EQ(WaxWaneCode(before), 2) << event.instant.value;
      EXPECT_EQ(WaxWaneCode(after), 4) << event.instant.value;
    }
    instants.push_back(event.instant);
  }
  // A year holds 12 or 13 of each phase, so fewer than 24 events means some were lost.
  EXPECT_GE(phases.size(), 24u);
  ExpectOneInstantPerChange(instants, PhaseStateAt, from, hours);
}

TEST_P(LunarEventsOverAYear, LunarDaysFollowTheMoonAge) {
  const auto days = LunarDaysBetween(from, to);
  ASSERT_FALSE(days.empty());
  // The spans must cover the whole year, so the first starts before it and the last ends after it.
  EXPECT_LT(days.front().start, from);
  EXPECT_GT(days.back().end, to);
  std::vector<SerialDate> starts;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const LunarDaySpan& day = days[i];
    SCOPED_TRACE(day.start.value);
    EXPECT_EQ(LunarDayAt(Shifted(day.start, kSecond)), day.number);
    EXPECT_EQ(LunarDayAt(Shifted(day.end, -kSecond)), day.number);
    if (i + 1 < days.size()) {
      EXPECT_EQ(day.end, days[i + 1].start);
    }
    if (day.number == 1) {
      EXPECT_EQ(PreviousNewMoon(Shifted(day.start, kSecond)), day.start);
    }
    // The first span began before from, so its start is not a change inside the sampled hours.
    if (day.start >= from) starts.push_back(day.start);
  }
  ExpectOneInstantPerChange(starts, LunarDayAt, from, hours);
}

TEST_P(LunarEventsOverAYear, SignEntriesChangeTheSignToTheSecond) {
  const auto entries = SignEntriesBetween(from, to);
  std::vector<SerialDate> instants;
  for (const SignEntry& entry : entries) {
    SCOPED_TRACE(entry.instant.value);
    // The sign one second earlier is the previous one, with sign 1 following sign 12.
    EXPECT_EQ(MoonSign(Shifted(entry.instant, -kSecond)), entry.sign == 1 ? 12 : entry.sign - 1);
    EXPECT_EQ(MoonSign(entry.instant), entry.sign);
    // Sign entries are reported on a whole second.
    EXPECT_EQ(entry.instant.Fields().second, 0);
    instants.push_back(entry.instant);
  }
  ExpectOneInstantPerChange(instants, MoonSign, from, hours);
}

INSTANTIATE_TEST_SUITE_P(RangeEndsAndMiddle, LunarEventsOverAYear,
                         ::testing::Values(1900, 2000, 2100));

TEST(LunarEvents, TheNewMoonOfJanuary2000) {
  const SerialDate from = SerialDate::FromFields(2000, 1, 6);
  const SerialDate to = SerialDate::FromFields(2000, 1, 8);
  const auto phases = PhasesBetween(from, to);
  ASSERT_EQ(phases.size(), 1u);
  const CalendarFields newMoon = phases[0].instant.Fields();
  EXPECT_EQ(phases[0].phase, kNewMoon);
  EXPECT_EQ(newMoon.day, 6);
  // Packs the time into one number: 18:14:45 gives 181445.
  EXPECT_EQ(newMoon.hour * 10000 + newMoon.minute * 100 + newMoon.second, 181445);

  const auto days = LunarDaysBetween(from, to);
  ASSERT_EQ(days.size(), 3u);  // the end of day 30, day 1 and the start of day 2
  EXPECT_EQ(days[0].number, 30);
  EXPECT_EQ(days[0].end, phases[0].instant);
  EXPECT_EQ(days[1].number, 1);
  EXPECT_EQ(days[1].start, phases[0].instant);
  EXPECT_EQ(days[2].number, 2);
  // Day 2 starts one day after the new moon, to within 1e-9 of a day.
  EXPECT_NEAR(days[2].start.Instant() - phases[0].instant.Instant(), 1.0, 1e-9);
}

}  // namespace
}  // namespace selenar
