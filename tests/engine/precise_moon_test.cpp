/*
 * Checks the precise lunar engine against textbook worked examples and a reference table. It
 * covers ecliptic and equatorial Moon positions, nutation, obliquity, sidereal time, the piecewise
 * delta T, and the instants the Moon enters each sign. Each test calls the engine's free functions
 * directly with a Julian day or a year. The sign-entry test reads its rows through the shared
 * ephemeris fixture and prints the worst error it saw.
 */
#include "engine/precise_moon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/delta_t.h"
#include "engine/julian_day.h"
#include "engine/nutation.h"
#include "engine/precise_sign_entries.h"
#include "engine/sidereal_time.h"
#include "tests/engine/ephem_fixture.h"

namespace selenar {
namespace {

// One second as a fraction of a day, the unit SerialDate instants are compared in, so 60 * kSecond
// is one minute.
constexpr double kSecond = 1.0 / 86400.0;

TEST(PreciseMoon, WorkedExampleOfApril1992) {
  // 12 April 1992 0h TT, the textbook's worked example.
  const double jde = 2448724.5;
  // geometricLongitude leaves out nutation; longitude below adds the nutation in longitude, here
  // about 0.0046 degrees (133.167265 - 133.162655).
  const MoonEcliptic ecliptic = PreciseMoonEcliptic(jde);
  EXPECT_NEAR(ecliptic.geometricLongitude, 133.162655, 1e-6);
  EXPECT_NEAR(ecliptic.latitude, -3.229126, 1e-6);
  EXPECT_NEAR(ecliptic.distanceKm, 368409.7, 0.1);
  // The short nutation series is good to half an arcsecond.
  EXPECT_NEAR(ecliptic.longitude, 133.167265, 0.5 / 3600);
  // The equatorial result is checked to one arcsecond, looser than the ecliptic values, because it
  // also carries the nutation series' error.
  const MoonEquatorial equatorial = PreciseMoonEquatorial(jde);
  EXPECT_NEAR(equatorial.rightAscension, 134.688470, 1.0 / 3600);
  EXPECT_NEAR(equatorial.declination, 13.768368, 1.0 / 3600);
}

TEST(PreciseMoon, ObliquityNutationAndSiderealTime) {
  // 10 April 1987 0h: the textbook's nutation and sidereal-time examples.
  const double t = CenturiesFromJ2000(2446895.5);
  const Nutation nutation = NutationAt(t);
  EXPECT_NEAR(nutation.longitude * 3600, -3.788, 0.5);
  EXPECT_NEAR(nutation.obliquity * 3600, 9.443, 0.1);
  // The expected obliquity is written in degrees, minutes and seconds and converted, with a
  // tolerance of a thousandth of an arcsecond.
  EXPECT_NEAR(MeanObliquity(t), 23.0 + 26.0 / 60 + 27.407 / 3600, 0.001 / 3600);
  // Sidereal times are written as hours, minutes and seconds and multiplied by 15 so they compare
  // in degrees.
  EXPECT_NEAR(MeanSiderealTime(2446895.5), (13 + 10 / 60.0 + 46.3668 / 3600) * 15, 1e-6);
  // The apparent time takes the nutation in longitude and the true obliquity, mean plus nutation
  // in obliquity, both in degrees.
  const double apparent =
      ApparentSiderealTime(2446895.5, -3.788 / 3600, 23.0 + 26.0 / 60 + 36.850 / 3600);
  EXPECT_NEAR(apparent, (13 + 10 / 60.0 + 46.1351 / 3600) * 15, 0.0001 / 3600 * 15);
  // A moment that is not at 0h: the fraction 0.30625 of a day is 7h21m.
  EXPECT_NEAR(MeanSiderealTime(2446896.30625), 128.7378734, 1e-6);
}

TEST(PreciseMoon, DeltaT) {
  const std::pair<double, double> cases[] = {
      {1900.0, -2.79},  {1950.0, 29.07}, {1975.0, 45.45},  {2000.0, 63.86},
      {2010.0, 66.699}, {2050.0, 93.0},  {2100.0, 202.74},
  };
  for (const auto& [year, seconds] : cases) {
    SCOPED_TRACE(year);
    // Each year must come within 0.6 s of its tabulated delta T.
    EXPECT_NEAR(DeltaTSeconds(year), seconds, 0.6);
  }
  // The pieces meet without jumps of more than a second.
  for (const double year : {1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0}) {
    SCOPED_TRACE(year);
    // Compares each boundary year with a point 1e-9 years earlier, so a jump between adjacent
    // pieces of the formula would show as more than a second.
    EXPECT_NEAR(DeltaTSeconds(year - 1e-9), DeltaTSeconds(year), 1.0);
  }
}

TEST(PreciseMoon, SignEntriesAgreeWithReferenceWithinAMinute) {
  const auto rows = testing::EphemTable("moon_sign_entries.txt");
  ASSERT_EQ(rows.size(), 60u);
  double worst = 0;
  for (const auto& row : rows) {
    const int sign = std::stoi(row[0]);
    const SerialDate expected = JulianDayToSerial(std::stod(row[1]));
    SCOPED_TRACE(row[1]);
    // A half-day window around the expected entry must hold exactly one entry, so the search
    // neither misses the entry nor reports it twice.
    const auto entries = PreciseSignEntriesBetween(expected.AddDays(-0.25), expected.AddDays(0.25));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].sign, sign);
    // Instants are in days; the error is turned into seconds only for the printed summary.
    const double error = std::abs(entries[0].instant.Instant() - expected.Instant());
    worst = std::max(worst, error);
    EXPECT_LT(error, 60 * kSecond);
  }
  std::printf("sign entries: worst %.1f s\n", worst / kSecond);
}

}  // namespace
}  // namespace selenar
