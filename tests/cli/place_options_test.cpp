// The day command with a place and the two Moon models.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "tests/support/tz_guard.h"

namespace selenar::cli {
namespace {

nlohmann::json DayJson(const std::vector<std::string>& words) {
  std::vector<std::string> all = words;
  all.push_back("--json");
  return nlohmann::json::parse(DayCommand(all));
}

TEST(DayPlace, WithoutPlaceOptionsTheOutputStaysAsItWas) {
  testing::ScopedTimeZone zone("Europe/Moscow");
  const auto plain = DayJson({"2026-12-12 12:00"});
  EXPECT_FALSE(plain.contains("moonrise"));
  EXPECT_EQ(DayCommand({"2026-12-12 12:00"}).find("Восход Луны"), std::string::npos);
}

TEST(DayPlace, MoonriseMoonsetAndLunarDaySpan) {
  testing::ScopedTimeZone zone("Europe/Moscow");
  const auto day = DayJson({"2026-01-20 12:00", "--place", "Москва", "--from-moonrise"});
  EXPECT_EQ(day["place"]["name"], "Москва");
  ASSERT_TRUE(day["moonrise"].is_string());
  ASSERT_TRUE(day["moonset"].is_string());
  const std::string rise = day["moonrise"];
  EXPECT_TRUE(rise.starts_with("2026-01-20T")) << rise;
  EXPECT_TRUE(rise.ends_with("+03:00")) << rise;
  const std::string start = day["lunar_day_start"];
  const std::string end = day["lunar_day_end"];
  EXPECT_LE(start, "2026-01-20T12:00:00+03:00");
  EXPECT_GT(end, "2026-01-20T12:00:00+03:00");
  EXPECT_EQ(day["from_moonrise"], true);
  // By default the place is the zone's city and the count is from the new moon.
  const auto plain = DayJson({"2026-01-20 12:00", "--rise-set"});
  EXPECT_EQ(plain["place"]["name"], "Москва");
  EXPECT_EQ(plain["from_moonrise"], false);
  const std::string text = DayCommand({"2026-01-20 12:00", "--lat", "55°45′", "--lon", "37.62"});
  EXPECT_NE(text.find("Восход Луны: 20.01.2026 "), std::string::npos) << text;
  EXPECT_NE(text.find("Место: 55°45′ с. ш., 37°37′ в. д."), std::string::npos) << text;
}

TEST(DayPlace, PolarDayHasNoRise) {
  testing::ScopedTimeZone zone("Europe/Moscow");
  const auto day = DayJson({"2025-12-05 12:00", "--place", "мурманск", "--from-moonrise"});
  EXPECT_TRUE(day["moonrise"].is_null());
  EXPECT_TRUE(day["moonset"].is_null());
  EXPECT_EQ(day["lunar_day"], 8);
  EXPECT_NE(DayCommand({"2025-12-05 12:00", "--place", "Мурманск"}).find("Восход Луны: нет"),
            std::string::npos);
}

TEST(DayPlace, BadPlaceOptions) {
  testing::ScopedTimeZone zone("Europe/Moscow");
  const std::vector<std::vector<std::string>> cases = {
      {"2026-01-20", "--lat", "95", "--lon", "37"},
      {"2026-01-20", "--lat", "55", "--lon", "east"},
      {"2026-01-20", "--lat", "55"},
      {"2026-01-20", "--lon", "37"},
      {"2026-01-20", "--place", "Атлантида"},
      {"2026-01-20", "--place", "Москва", "--lat", "55", "--lon", "37"},
      {"2026-01-20", "--precise=yes"},
  };
  for (const auto& words : cases) {
    std::string trace;
    for (const std::string& word : words) trace += word + " ";
    SCOPED_TRACE(trace);
    EXPECT_THROW(DayCommand(words), UsageError);
  }
}

TEST(DayPlace, PreciseModel) {
  testing::ScopedTimeZone zone("UTC");
  // The new moon of 6 January 2000: the original series says 18:14:45, the
  // precise Moon a minute earlier in Universal Time.
  const auto original = DayJson({"2000-01-06 18:14"});
  const auto precise = DayJson({"2000-01-06 18:14", "--precise"});
  EXPECT_EQ(original["phase_text"], "Новолуние\r\n06.01.2000 18:14:45");
  EXPECT_EQ(precise["phase_text"], "Новолуние\r\n06.01.2000 18:13:42");
  EXPECT_EQ(precise["precise"], true);
  EXPECT_EQ(precise["lunar_day"], 1);
  EXPECT_NE(original["longitude"], precise["longitude"]);
}

}  // namespace
}  // namespace selenar::cli
