/*
 * Checks the precise new and full moon searches against a reference table of 120 phases, and
 * checks how the neighbour and age functions relate around one new moon. Each search starts a day
 * before the reference instant. The error is measured twice: once in universal time, and once in
 * dynamical time by adding delta T back. This separates the error of the series from the error of
 * the delta T model.
 */
#include "engine/precise_phases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/delta_t.h"
#include "engine/julian_day.h"
#include "tests/engine/ephem_fixture.h"

namespace selenar {
namespace {

constexpr double kSecond = 1.0 / 86400.0;

TEST(PrecisePhases, AgreeWithReferenceWithinHalfAMinute) {
  const auto rows = testing::EphemTable("moon_phases.txt");
  ASSERT_EQ(rows.size(), 120u);
  double worst = 0;
  double worstSeries = 0;
  for (const auto& row : rows) {
    const bool full = row[0] == "full";
    const SerialDate expected = JulianDayToSerial(std::stod(row[1]));
    SCOPED_TRACE(row[0] + " " + row[1]);
    // Starting a day early makes the next-phase search land on the reference phase rather than the
    // one after it.
    const SerialDate before = expected.AddDays(-1);
    const SerialDate found = full ? PreciseNextFullMoon(before) : PreciseNextNewMoon(before);
    const double error = std::abs(found.Instant() - expected.Instant());
    worst = std::max(worst, error);
    EXPECT_LT(error, 30 * kSecond);
    // Most of that is the two extrapolations of delta T after 2030; in
    // dynamical time the series alone is within fifteen seconds.
    const double foundJD = SerialToJulianDay(found);
    // The found UT instant is moved to dynamical time with the model's delta T. The reference side
    // adds column 2, read as seconds, to its Julian day, so both sides are compared on the same
    // time scale.
    const double series =
        std::abs(foundJD + DeltaTDays(foundJD) - std::stod(row[1]) - std::stod(row[2]) * kSecond);
    worstSeries = std::max(worstSeries, series);
    EXPECT_LT(series, 15 * kSecond);
  }
  std::printf("phases: worst %.1f s, series alone %.1f s\n", worst / kSecond,
              worstSeries / kSecond);
}

TEST(PrecisePhases, NeighboursAndAge) {
  // The new moon of 6 January 2000: 18:14 TT, a minute earlier in UT.
  const SerialDate newMoon = PreciseNextNewMoon(SerialDate::FromFields(2000, 1, 1));
  EXPECT_NEAR(newMoon.Instant(), SerialDate::FromFields(2000, 1, 6, 18, 13, 42).Instant(),
              10 * kSecond);
  // A new moon is its own previous new moon, because the backward search includes the starting
  // instant.
  EXPECT_EQ(PrecisePreviousNewMoon(newMoon), newMoon);
  EXPECT_GT(PreciseNextNewMoon(newMoon).Instant(), newMoon.Instant() + 29);
  // One minute before the new moon, the age is close to a whole lunation but still under 29.9
  // days.
  EXPECT_LT(PreciseMoonAge(newMoon.AddMinutes(-1)), 29.9);
  // Age counts days from the preceding new moon, so one day after it gives 1.0.
  EXPECT_NEAR(PreciseMoonAge(newMoon.AddDays(1)), 1.0, 1e-6);
  const SerialDate full = PreciseNextFullMoon(newMoon);
  EXPECT_EQ(PrecisePreviousFullMoon(full), full);
  EXPECT_GT(PreciseNextFullMoon(full).Instant(), full.Instant() + 29);
}

}  // namespace
}  // namespace selenar
