// The day command with a place and the two Moon models.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"

namespace {

using selenar::cli_test::CliRun;
using selenar::cli_test::Json;
using selenar::cli_test::RunCli;

nlohmann::json MoscowDay(const std::string& arguments) {
  return Json(RunCli("Europe/Moscow", "day --json " + arguments));
}

TEST(DayPlace, WithoutPlaceOptionsTheOutputStaysAsItWas) {
  const auto plain = MoscowDay("'2026-12-12 12:00'");
  for (const char* field : {"place", "moonrise", "moonset", "lunar_day_start", "precise"}) {
    EXPECT_FALSE(plain.contains(field)) << field;
  }
  const CliRun text = RunCli("Europe/Moscow", "day '2026-12-12 12:00'");
  EXPECT_EQ(text.out.find("Восход Луны"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find("Место"), std::string::npos) << text.out;
}

TEST(DayPlace, MoonriseMoonsetAndLunarDaySpan) {
  const auto day = MoscowDay("'2026-01-20 12:00' --place Москва --from-moonrise");
  EXPECT_EQ(day["place"]["name"], "Москва");
  ASSERT_TRUE(day["moonrise"].is_string());
  ASSERT_TRUE(day["moonset"].is_string());
  const std::string rise = day["moonrise"];
  EXPECT_TRUE(rise.starts_with("2026-01-20T")) << rise;
  EXPECT_TRUE(rise.ends_with("+03:00")) << rise;
  // The traditional day 3 began at this moonrise and runs to the next one.
  EXPECT_EQ(day["lunar_day"], 3);
  EXPECT_EQ(day["lunar_day_start"], rise);
  const std::string end = day["lunar_day_end"];
  EXPECT_TRUE(end.starts_with("2026-01-21T")) << end;
  EXPECT_EQ(day["from_moonrise"], true);
  EXPECT_EQ(day["precise"], false);
  // By default the place is the zone's city and the count is from the new moon.
  const auto plain = MoscowDay("'2026-01-20 12:00' --rise-set");
  EXPECT_EQ(plain["place"]["name"], "Москва");
  EXPECT_EQ(plain["from_moonrise"], false);
  EXPECT_EQ(plain["lunar_day"], 2);
  EXPECT_EQ(plain["lunar_day_start"], "2026-01-19T22:53:15+03:00");
  EXPECT_EQ(plain["moonrise"], rise);
  // Novosibirsk's zone gives Novosibirsk, with its own offset.
  const auto east = Json(RunCli("Asia/Novosibirsk", "day --json '2026-01-20 12:00' --rise-set"));
  EXPECT_EQ(east["place"]["name"], "Новосибирск");
  EXPECT_TRUE(east["moonrise"].get<std::string>().ends_with("+07:00")) << east["moonrise"];
  const CliRun text =
      RunCli("Europe/Moscow", "day '2026-01-20 12:00' --lat 55°45′ --lon 37.62 --from-moonrise");
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Восход Луны: 20.01.2026 "), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Место: 55°45′ с. ш., 37°37′ в. д.\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Лунный день 3: с 20.01.2026 "), std::string::npos) << text.out;
  // A southern, western place: negative numbers are values, not options.
  const auto south = MoscowDay("2026-01-20 --lat -34.6 --lon -58.4");
  EXPECT_DOUBLE_EQ(south["place"]["latitude"].get<double>(), -34.6);
  EXPECT_DOUBLE_EQ(south["place"]["longitude"].get<double>(), -58.4);
}

// Beyond the polar circle the Moon may neither rise nor set on a date, yet
// the lunar day is still defined.
TEST(DayPlace, PolarDayHasNoRise) {
  const auto day = MoscowDay("'2025-12-05 12:00' --place мурманск --from-moonrise");
  EXPECT_EQ(day["place"]["name"], "Мурманск");
  EXPECT_TRUE(day["moonrise"].is_null());
  EXPECT_TRUE(day["moonset"].is_null());
  EXPECT_EQ(day["lunar_day"], 8);
  EXPECT_TRUE(day["lunar_day_start"].is_string());
  const CliRun text = RunCli("Europe/Moscow", "day '2025-12-05 12:00' --place Мурманск");
  EXPECT_NE(text.out.find("Восход Луны: нет\nЗаход Луны: нет\n"), std::string::npos) << text.out;
}

TEST(DayPlace, BadPlaceOptions) {
  for (const char* arguments : {
           "2026-01-20 --lat 95 --lon 37",
           "2026-01-20 --lat 55 --lon east",
           "2026-01-20 --lat 55 --lon 181",
           "2026-01-20 --lat 55",
           "2026-01-20 --lon 37",
           "2026-01-20 --place Атлантида",
           "2026-01-20 --place",
           "2026-01-20 --place Москва --lat 55 --lon 37",
           "2026-01-20 --precise=yes",
           "2026-01-20 --from-moonrise --from-moonrise",
       }) {
    SCOPED_TRACE(arguments);
    const CliRun run = RunCli("Europe/Moscow", std::string("day ") + arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST(DayPlace, PreciseModel) {
  // The new moon of 6 January 2000: the original series says 18:14:45, the
  // precise Moon a minute earlier in Universal Time.
  const auto original = Json(RunCli("UTC", "day --json '2000-01-06 18:14'"));
  const auto precise = Json(RunCli("UTC", "day --json '2000-01-06 18:14' --precise"));
  EXPECT_EQ(original["phase_text"], "Новолуние\n06.01.2000 18:14:45");
  EXPECT_EQ(precise["phase_text"], "Новолуние\n06.01.2000 18:13:42");
  EXPECT_EQ(precise["precise"], true);
  EXPECT_EQ(precise["lunar_day"], 1);
  EXPECT_NE(original["longitude"], precise["longitude"]);
}

}  // namespace
