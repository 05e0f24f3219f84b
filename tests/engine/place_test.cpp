/*
 * Checks place handling. This covers parsing typed latitudes and longitudes, writing coordinates
 * as text, the shipped place list and its search, and dropping damaged list lines. It also covers
 * choosing a default place from the system time zone through zone1970.tab, resolving stored values
 * with fallbacks, and reading a zone table's coordinates. ScopedTimeZone sets the process time
 * zone for the cases that depend on it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/coordinate_text.h"
#include "engine/default_place.h"
#include "engine/place_list.h"
#include "tests/support/tz_guard.h"

namespace selenar {
namespace {

// Zone table coordinates are compared to within three arc minutes.
constexpr double kArcMinute = 1.0 / 60;

std::vector<NamedPlace> ShippedList() {
  return ReadPlaceList(std::string(SELENAR_DATA_FOLDER) + "/" + kPlaceListFile);
}

TEST(Place, CoordinatesAsPeopleTypeThem) {
  // Accepted forms include a decimal comma, degrees with minutes marked by a prime or an
  // apostrophe, seconds (55°45′36″ = 55 + 45/60 + 36/3600 = 55.76), a space separator, and a
  // hemisphere letter or Russian abbreviation that sets the sign. Rejected: values out of range,
  // minutes of 60 or more, fractional degrees followed by minutes, a longitude letter, a sign
  // combined with a hemisphere, non-numbers, NaN and overflow.
  const std::pair<const char*, std::optional<double>> latitudes[] = {
      {"55.75", 55.75},
      {" 55,75 ", 55.75},
      {"55°45′", 55.75},
      {"55°45'", 55.75},
      {"55° 45′ 36″", 55.76},
      {"55 45", 55.75},
      {"-34.6", -34.6},
      {"34°36′ S", -34.6},
      {"34°36′ ю. ш.", -34.6},
      {"55°45′ с. ш.", 55.75},
      {"90", 90.0},
      {"90.01", std::nullopt},
      {"-91", std::nullopt},
      {"55°75′", std::nullopt},
      {"55.5°30′", std::nullopt},
      {"55 E", std::nullopt},
      {"-34 S", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"55.75.1", std::nullopt},
      {"nan", std::nullopt},
      {"1e400", std::nullopt},
  };
  for (const auto& [text, expected] : latitudes) {
    SCOPED_TRACE(text);
    const std::optional<double> parsed = ParseLatitude(text);
    ASSERT_EQ(parsed.has_value(), expected.has_value());
    if (expected) {
      EXPECT_NEAR(*parsed, *expected, 1e-9);
    }
  }
  // 58°27′ west is −(58 + 27/60) = −58.45.
  EXPECT_NEAR(*ParseLongitude("58°27′ з. д."), -58.45, 1e-9);
  EXPECT_NEAR(*ParseLongitude("82.92 E"), 82.92, 1e-9);
  EXPECT_NEAR(*ParseLongitude("-180"), -180.0, 1e-9);
  EXPECT_FALSE(ParseLongitude("181"));
  EXPECT_FALSE(ParseLongitude("55 N"));
  // Rounds to the nearest minute: 0.7558° is 45.3′, so 45′, and 0.6173° is 37.0′, so 37′.
  EXPECT_EQ(CoordinateText({55.7558, 37.6173}), "55°45′ с. ш., 37°37′ в. д.");
  EXPECT_EQ(CoordinateText({-34.6037, -58.3816}), "34°36′ ю. ш., 58°23′ з. д.");
}

TEST(Place, ShippedListAndSearch) {
  const std::vector<NamedPlace> list = ShippedList();
  ASSERT_GE(list.size(), 200u);
  // The search ignores case; names that begin with the text come first, then names where a later
  // word begins with it.
  const auto found = FindPlaces(list, "нов");
  ASSERT_FALSE(found.empty());
  std::vector<std::string> names;
  for (const NamedPlace* place : found) names.push_back(place->name);
  EXPECT_EQ(names.front(), "Новосибирск");
  // Later words count too, after the names that begin with the text.
  EXPECT_NE(std::find(names.begin(), names.end(), "Нижний Новгород"), names.end());
  EXPECT_EQ(FindPlaces(list, "НОВОСИБ").size(), 1u);
  // ё is matched by е.
  EXPECT_EQ(FindPlaces(list, "орел").front()->name, "Орёл");
  EXPECT_TRUE(FindPlaces(list, "  ").empty());
  EXPECT_TRUE(FindPlaces(list, "Атлантида").empty());
  ASSERT_NE(PlaceNamed(list, "санкт-петербург"), nullptr);
  EXPECT_NEAR(PlaceNamed(list, "Санкт-Петербург")->geo.latitude, 59.94, 0.01);
}

TEST(Place, DamagedListLinesAreLeftOut) {
  // Of these lines only "Город" (with its zone and CR LF ending) and "Село" survive. The others
  // lack a longitude, have latitude 95, have letters for a coordinate, or have an empty name.
  const auto list = ParsePlaceList(
      "# comment\n"
      "Город\t10.5\t20.25\tEurope/Test\r\n"
      "Без долготы\t10\n"
      "Далеко\t95\t10\n"
      "Буквы\tx\t10\n"
      "\t1\t2\n"
      "Село\t-1\t-2\n");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "Город");
  EXPECT_EQ(list[0].zone, "Europe/Test");
  EXPECT_EQ(list[1].geo.longitude, -2);
}

TEST(Place, DefaultFromTheSystemZone) {
  const std::vector<NamedPlace> list = ShippedList();
  const std::string zone1970 = ReadZone1970();
  ASSERT_FALSE(zone1970.empty());
  struct Case {
    const char* tz;
    const char* name;
    double latitude;
    double longitude;
  };
  const Case cases[] = {
      {"Europe/Moscow", "Москва", 55.75, 37.60},
      {"Asia/Novosibirsk", "Новосибирск", 55.0333, 82.9167},
      {":America/Argentina/Buenos_Aires", "Буэнос-Айрес", -34.6, -58.45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tz);
    testing::ScopedTimeZone zone(c.tz);
    // An empty stored place falls back to the main city of the system zone, found through
    // zone1970.
    const Place place = ResolvePlace({}, list, SystemZoneName(), zone1970);
    EXPECT_EQ(place.name, c.name);
    // zone1970.tab's own coordinates, which differ a little between releases.
    EXPECT_NEAR(place.geo.latitude, c.latitude, 3 * kArcMinute);
    EXPECT_NEAR(place.geo.longitude, c.longitude, 3 * kArcMinute);
  }
  // A zone without a city of its own, or a POSIX rule: Moscow.
  for (const char* tz : {"UTC", "MSK-3"}) {
    SCOPED_TRACE(tz);
    testing::ScopedTimeZone zone(tz);
    EXPECT_EQ(ResolvePlace({}, list, SystemZoneName(), zone1970).name, "Москва");
  }
  // A zone city the list does not name in Russian keeps the zone's name.
  EXPECT_EQ(DefaultPlace(list, "America/Argentina/Rio_Gallegos", zone1970).name, "Rio Gallegos");
}

TEST(Place, StoredValues) {
  const std::vector<NamedPlace> list = ShippedList();
  const std::string zone1970 = ReadZone1970();
  struct Case {
    StoredPlace stored;
    const char* name;
    double latitude;
  };
  // Both coordinates valid: they are used under the stored name, or under their own text when the
  // name is empty. A coordinate that is bad, out of range or empty counts as absent: the stored
  // name is looked up in the list, and if that fails the zone default is used.
  const Case cases[] = {
      {{"Дача", "56.1", "38.2"}, "Дача", 56.1},
      {{"", "56°06′", "38.2"}, "56°06′ с. ш., 38°12′ в. д.", 56.1},
      // A bad or out-of-range value counts as absent: the name, else the default.
      {{"Омск", "north", "38.2"}, "Омск", 54.99},
      {{"Омск", "91", "38.2"}, "Омск", 54.99},
      {{"Омск", "56.1", "200"}, "Омск", 54.99},
      {{"Дача", "56.1", ""}, "Новосибирск", 55.03},
      {{"", "", ""}, "Новосибирск", 55.03},
  };
  testing::ScopedTimeZone zone("Asia/Novosibirsk");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Place place = ResolvePlace(c.stored, list, SystemZoneName(), zone1970);
    EXPECT_EQ(place.name, c.name);
    EXPECT_NEAR(place.geo.latitude, c.latitude, 0.01);
  }
  // Four decimal places, and the minus sign is kept.
  EXPECT_EQ(DecimalDegreesText(-58.45), "-58.4500");
}

TEST(Place, ZoneTableCoordinates) {
  const char* table =
      "# comment\n"
      "RU\t+554521+0373704\tEurope/Moscow\tMSK+00 - Moscow area\n"
      "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
      "XX\t+9999-00000\tBad/Zone\n";
  const auto moscow = ZoneMainCity(table, "Europe/Moscow");
  ASSERT_TRUE(moscow);
  // +554521 reads as degrees, minutes and seconds, while -3436 has degrees and minutes only.
  EXPECT_NEAR(moscow->latitude, 55 + 45 / 60.0 + 21 / 3600.0, 1e-9);
  EXPECT_NEAR(moscow->longitude, 37 + 37 / 60.0 + 4 / 3600.0, 1e-9);
  const auto buenosAires = ZoneMainCity(table, "America/Argentina/Buenos_Aires");
  ASSERT_TRUE(buenosAires);
  EXPECT_NEAR(buenosAires->latitude, -34.6, 1e-9);
  EXPECT_NEAR(buenosAires->longitude, -58.45, 1e-9);
  // An impossible +9999 latitude, a mere prefix of a zone name and an empty name all find nothing.
  EXPECT_FALSE(ZoneMainCity(table, "Bad/Zone"));
  EXPECT_FALSE(ZoneMainCity(table, "Europe"));
  EXPECT_FALSE(ZoneMainCity(table, ""));
}

}  // namespace
}  // namespace selenar
