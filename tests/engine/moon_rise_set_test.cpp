/*
 * Checks moonrise and moonset times. MoonRiseSetOfDate is compared with a reference table and must
 * land within a minute, and must report no crossing where the table has none. MoonHorizonCrossings
 * must alternate rises and sets, must return nothing for an invalid place or span, and must leave
 * the pole without crossings for most of a month. The worst error for each place is printed after
 * the comparison.
 */
#include "engine/moon_rise_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/julian_day.h"
#include "tests/engine/ephem_fixture.h"

namespace selenar {
namespace {

constexpr double kSecond = 1.0 / 86400.0;

// Formats an optional moment for failure messages, or "none" when it is empty.
std::string Text(const std::optional<SerialDate>& moment) {
  if (!moment) return "none";
  const CalendarFields f = moment->Fields();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour,
                f.minute, f.second);
  return text;
}

// Moscow, Novosibirsk, Sochi, Murmansk (with a December of days without a
// rise or a set) and Buenos Aires, over 1900..2100.
TEST(MoonRiseSet, AgreesWithReferenceWithinAMinute) {
  const auto rows = testing::EphemTable("moon_rise_set.txt");
  // The row count is fixed, so a truncated fixture fails here instead of passing on fewer cases.
  ASSERT_EQ(rows.size(), 211u);
  std::map<std::string, double> worst;
  int absent = 0;
  for (const auto& row : rows) {
    // Row columns: place name, latitude, longitude, zone offset (negated for FixedTimeZone), date
    // as YYYY-MM-DD, then rise and set as Julian days or "-".
    const GeoPlace place{std::stod(row[1]), std::stod(row[2])};
    const FixedTimeZone zone(-std::stoi(row[3]));
    const SerialDate date =
        SerialDate::FromFields(std::stoi(row[4].substr(0, 4)), std::stoi(row[4].substr(5, 2)),
                               std::stoi(row[4].substr(8, 2)));
    SCOPED_TRACE(row[0] + " " + row[4]);
    const MoonRiseSet found = MoonRiseSetOfDate(date, place, zone);
    // Pairs each found moment with its table column so that rise and set go through one check.
    const std::pair<const std::optional<SerialDate>*, const std::string*> pairs[] = {
        {&found.rise, &row[5]}, {&found.set, &row[6]}};
    for (const auto& [moment, expected] : pairs) {
      if (*expected == "-") {
        ++absent;
        EXPECT_FALSE(moment->has_value()) << Text(*moment);
        continue;
      }
      const SerialDate reference = JulianDayToSerial(std::stod(*expected));
      ASSERT_TRUE(moment->has_value()) << "expected " << Text(reference);
      const double error = std::abs(moment->value().Instant() - reference.Instant());
      worst[row[0]] = std::max(worst[row[0]], error);
      EXPECT_LT(error, 60 * kSecond) << Text(*moment) << " expected " << Text(reference);
    }
  }
  // More than 25 "-" entries shows that days without a rise or a set were really exercised.
  EXPECT_GT(absent, 25);
  for (const auto& [place, error] : worst)
    std::printf("%s: worst %.1f s\n", place.c_str(), error / kSecond);
}

TEST(MoonRiseSet, CrossingsAlternate) {
  // A month in Moscow: rises and sets take turns, about 50 minutes later each day.
  const GeoPlace moscow{55.75, 37.5833};
  const auto crossings = MoonHorizonCrossings(SerialDate::FromFields(2026, 1, 1),
                                              SerialDate::FromFields(2026, 2, 1), moscow);
  // 31 days with a rise and a set on most of them, less about one of each skipped by the daily
  // delay, leaves at least 58.
  ASSERT_GE(crossings.size(), 58u);
  for (std::size_t i = 1; i < crossings.size(); ++i) {
    EXPECT_NE(crossings[i].rising, crossings[i - 1].rising);
    EXPECT_GT(crossings[i].instant, crossings[i - 1].instant);
  }
}

TEST(MoonRiseSet, BadPlaceOrSpanGivesNothing) {
  const SerialDate from = SerialDate::FromFields(2026, 1, 1);
  // A latitude past 90, a NaN longitude, an empty span and a reversed span each give an empty
  // list.
  EXPECT_TRUE(MoonHorizonCrossings(from, from.AddDays(2), {91.0, 0.0}).empty());
  EXPECT_TRUE(MoonHorizonCrossings(from, from.AddDays(2), {0.0, NAN}).empty());
  EXPECT_TRUE(MoonHorizonCrossings(from, from, {55.0, 37.0}).empty());
  EXPECT_TRUE(MoonHorizonCrossings(from.AddDays(1), from, {55.0, 37.0}).empty());
}

TEST(MoonRiseSet, PolesHaveNoRiseForDays) {
  // At the pole the Moon is up for about two weeks, then down for two.
  const GeoPlace pole{90.0, 0.0};
  const FixedTimeZone utc(0);
  int none = 0;
  for (int day = 1; day <= 28; ++day) {
    const MoonRiseSet found = MoonRiseSetOfDate(SerialDate::FromFields(2026, 2, day), pole, utc);
    if (!found.rise && !found.set) ++none;
  }
  // At least 24 of the 28 days have neither a rise nor a set.
  EXPECT_GE(none, 24);
}

}  // namespace
}  // namespace selenar
