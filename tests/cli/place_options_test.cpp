// The day command with a place and the two Moon models.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"

namespace {

using selenar::cli_test::CliRun;
using selenar::cli_test::Json;
using selenar::cli_test::RunCli;

// Runs the day command with JSON output in the Moscow zone; arguments are quoted as on a shell
// line, so a date with a time stays one argument.
nlohmann::json MoscowDay(const std::string& arguments) {
  return Json(RunCli("Europe/Moscow", "day --json " + arguments));
}

TEST(DayPlace, WithoutPlaceOptionsTheOutputStaysAsItWas) {
  const auto plain = MoscowDay("'2026-12-12 12:00'");
  // Without place or model options none of these keys appears, so the plain JSON keeps its shape.
  for (const char* field : {"place", "moonrise", "moonset", "lunar_day_start", "precise"}) {
    EXPECT_FALSE(plain.contains(field)) << field;
  }
  // The text form is checked the same way: neither a moonrise line nor a place line is printed.
  const CliRun text = RunCli("Europe/Moscow", "day '2026-12-12 12:00'");
  EXPECT_EQ(text.out.find("Восход Луны"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find("Место"), std::string::npos) << text.out;
}

TEST(DayPlace, MoonriseMoonsetAndLunarDaySpan) {
  // --place picks a named city, and --from-moonrise counts lunar days from moonrise to moonrise
  // instead of from the new moon.
  const auto day = MoscowDay("'2026-01-20 12:00' --place Москва --from-moonrise");
  EXPECT_EQ(day["place"]["name"], "Москва");
  ASSERT_TRUE(day["moonrise"].is_string());
  ASSERT_TRUE(day["moonset"].is_string());
  const std::string rise = day["moonrise"];
  EXPECT_TRUE(rise.starts_with("2026-01-20T")) << rise;
  // Times carry the zone's offset, +03:00 for Moscow.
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
  // The moonrise itself does not depend on the counting model.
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
  // The place is matched regardless of case, and the reply carries the capitalised name.
  const auto day = MoscowDay("'2025-12-05 12:00' --place мурманск --from-moonrise");
  EXPECT_EQ(day["place"]["name"], "Мурманск");
  // With no rise or set that date, JSON gives null, and the text prints "нет" for each.
  EXPECT_TRUE(day["moonrise"].is_null());
  EXPECT_TRUE(day["moonset"].is_null());
  // The lunar day is still counted without a moonrise on that date.
  EXPECT_EQ(day["lunar_day"], 8);
  EXPECT_TRUE(day["lunar_day_start"].is_string());
  const CliRun text = RunCli("Europe/Moscow", "day '2025-12-05 12:00' --place Мурманск");
  EXPECT_NE(text.out.find("Восход Луны: нет\nЗаход Луны: нет\n"), std::string::npos) << text.out;
}

TEST(DayPlace, BadPlaceOptions) {
  // Each line breaks one rule: latitude beyond 90, a non-numeric longitude, a longitude beyond
  // 180, only one coordinate, an unknown place, a missing place name, a place together with
  // coordinates, a value on a flag, a repeated flag.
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
    // Status 2 marks bad usage: nothing reaches standard output and the error is one line.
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
  // phase_text joins the phase name and the local time with a newline; in the UTC zone local time
  // is Universal Time.
  EXPECT_EQ(original["phase_text"], "Новолуние\n06.01.2000 18:14:45");
  EXPECT_EQ(precise["phase_text"], "Новолуние\n06.01.2000 18:13:42");
  EXPECT_EQ(precise["precise"], true);
  // Under the precise model, 18:14 falls after its 18:13:42 new moon, so day 1 has begun.
  EXPECT_EQ(precise["lunar_day"], 1);
  // At the same instant the two models give different Moon longitudes.
  EXPECT_NE(original["longitude"], precise["longitude"]);
}

// The month grid and the search sample the lunar day and sign as day does.
TEST(MonthAndSearchPlace, FollowTheChosenModel) {
  // Each sampled cell's two lunar_days entries must equal what day reports at 00:30 and 23:30 of
  // that date under the same options.
  const auto month =
      Json(RunCli("Europe/Moscow", "month --json 2026-01 --from-moonrise --place Москва"));
  const auto plain = Json(RunCli("Europe/Moscow", "month --json 2026-01"));
  bool differs = false;
  for (const int cell : {3, 20, 21, 33}) {
    const auto& sample = month["cells"][cell];
    SCOPED_TRACE(sample["date"].get<std::string>());
    const std::string date = sample["date"];
    const auto early = MoscowDay("'" + date + " 00:30' --from-moonrise --place Москва");
    const auto late = MoscowDay("'" + date + " 23:30' --from-moonrise --place Москва");
    EXPECT_EQ(sample["lunar_days"][0], early["lunar_day"]);
    EXPECT_EQ(sample["lunar_days"][1], late["lunar_day"]);
    // At least one sampled cell must differ from the new-moon count; otherwise the grid could
    // ignore --from-moonrise and still pass.
    differs = differs || sample["lunar_days"] != plain["cells"][cell]["lunar_days"];
  }
  EXPECT_TRUE(differs);

  // Each moment a lunar-day search returns is read back with day under the same options and must
  // be day 3.
  const auto found = Json(RunCli("Europe/Moscow",
                                 "search --json --from '2026-01-01 12:00' --lunar-day 3 --limit 3 "
                                 "--from-moonrise --place Москва"));
  ASSERT_EQ(found["results"].size(), 3u);
  for (const auto& result : found["results"]) {
    const auto day = MoscowDay(result.get<std::string>() + " --from-moonrise --place Москва");
    EXPECT_EQ(day["lunar_day"], 3) << result;
  }
  // A sign search under the precise model is checked the same way, each result's sign read back
  // with day --precise.
  const auto signs = Json(RunCli(
      "UTC", "search --json --from '2000-01-01 00:00' --mode 1 --sign 2 --limit 4 --precise"));
  ASSERT_EQ(signs["results"].size(), 4u);
  for (const auto& result : signs["results"]) {
    EXPECT_EQ(Json(RunCli("UTC", "day --json --precise " + result.get<std::string>()))["sign"], 2)
        << result;
  }
  // month and search reject bad place options with status 2 as well.
  EXPECT_EQ(RunCli("UTC", "month 2026-01 --lat 91 --lon 0").status, 2);
  EXPECT_EQ(RunCli("UTC", "search --place Атлантида").status, 2);
}

// Properties of one VEVENT; any property not found stays empty.
struct IcsEvent {
  std::string uid, start, end, summary;
};

// The events of an iCalendar text, in file order.
std::vector<IcsEvent> IcsEvents(const std::string& zone, const std::string& arguments) {
  // A failed run is reported, but parsing still goes on, so it yields whatever events its output
  // holds.
  const CliRun run = RunCli(zone, "ics " + arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<IcsEvent> events;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    // iCalendar lines end in CRLF, and getline leaves the CR behind.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Returns the text after "NAME:", or an empty string when the line has another prefix.
    const auto value = [&line](const char* name) {
      const std::string prefix = std::string(name) + ":";
      return line.starts_with(prefix) ? line.substr(prefix.size()) : std::string();
    };
    if (line == "BEGIN:VEVENT") events.emplace_back();
    // Lines before the first BEGIN:VEVENT, the calendar's own properties, are skipped; later
    // property lines fill the most recent event.
    if (events.empty()) continue;
    if (line.starts_with("UID:")) events.back().uid = value("UID");
    if (line.starts_with("DTSTART:")) events.back().start = value("DTSTART");
    if (line.starts_with("DTEND:")) events.back().end = value("DTEND");
    if (line.starts_with("SUMMARY:")) events.back().summary = value("SUMMARY");
  }
  return events;
}

// "2026-01-20T09:43:26+03:00" as iCalendar's UTC "20260120T064326Z".
std::string UtcStamp(const std::string& iso) {
  // Reads the wall time, then the offset at fixed positions: sign at 19, hours at 20, minutes at
  // 23, so "+03:00" gives 180 minutes.
  std::tm fields{};
  std::istringstream(iso) >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S");
  const int sign = iso[19] == '-' ? -1 : 1;
  const int offset = sign * (std::stoi(iso.substr(20, 2)) * 60 + std::stoi(iso.substr(23, 2)));
  // timegm reads the fields as UTC and normalises the negative minutes: 09:43 at +180 becomes
  // 06:43.
  fields.tm_min -= offset;
  const std::time_t utc = timegm(&fields);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", std::gmtime(&utc));
  return text;
}

TEST(IcsPlace, MoonriseAndMoonsetEvents) {
  const auto day = MoscowDay("'2026-01-20 12:00' --place Москва");
  const auto events =
      IcsEvents("Europe/Moscow", "--from 2026-01-20 --to 2026-01-21 --moonrise --place Москва");
  // Only the kind asked for, one rise and one set a day here.
  ASSERT_EQ(events.size(), 4u);
  // The comma in the summary comes escaped as \, by the iCalendar text rules.
  EXPECT_EQ(events[0].summary, "Восход Луны\\, Москва");
  EXPECT_EQ(events[0].start, UtcStamp(day["moonrise"]));
  // Rise and set are instants, with DTEND equal to DTSTART.
  EXPECT_EQ(events[0].end, events[0].start);
  EXPECT_TRUE(events[0].uid.starts_with("moonrise-")) << events[0].uid;
  EXPECT_EQ(events[1].start, UtcStamp(day["moonset"]));
  EXPECT_EQ(events[1].summary, "Заход Луны\\, Москва");
  // Beyond the polar circle whole weeks pass without a rise.
  const auto polar =
      IcsEvents("Europe/Moscow", "--from 2025-12-01 --to 2025-12-10 --moonrise --place Мурманск");
  // Ten days, each with one rise and one set, would give about twenty events; fewer than ten shows
  // days without them.
  EXPECT_LT(polar.size(), 10u);
}

// Lunar days counted from moonrise: each starts at a moonrise (or the new
// moon), follows the last one without a gap, and a lunation has 29 or 30.
TEST(IcsPlace, LunarDaysFollowTheChosenCount) {
  const auto day = MoscowDay("'2026-01-20 12:00' --place Москва --from-moonrise");
  const auto events =
      IcsEvents("Europe/Moscow",
                "--from 2026-01-01 --to 2026-03-31 --lunar-days --from-moonrise --place Москва");
  // Three months of lunar days give more than 80 events.
  ASSERT_GT(events.size(), 80u);
  bool found = false;
  std::vector<int> lengths;
  int last = 0;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (i > 0) {
      // Each day starts where the previous one ended, so the events cover the range without gaps
      // or overlaps.
      EXPECT_EQ(events[i].start, events[i - 1].end) << i;
    }
    // The day number is the last word of the summary: "Лунный день 3" gives 3.
    const int number = std::stoi(events[i].summary.substr(events[i].summary.rfind(' ') + 1));
    // The number just before a day 1 is the length of the lunation that ended, even when the range
    // began partway through it.
    if (number == 1 && last > 0) lengths.push_back(last);
    // Numbers restart at 1 or rise by one; only the first event may carry any number.
    EXPECT_TRUE(number == 1 || number == last + 1 || last == 0) << events[i].summary;
    last = number;
    // The day 3 that day reports for 20 January must appear here with the same start and end.
    if (events[i].summary == "Лунный день 3" &&
        events[i].start == UtcStamp(day["lunar_day_start"])) {
      found = true;
      EXPECT_EQ(events[i].end, UtcStamp(day["lunar_day_end"]));
    }
  }
  EXPECT_TRUE(found);
  ASSERT_FALSE(lengths.empty());
  for (const int length : lengths) EXPECT_TRUE(length == 29 || length == 30) << length;
  // The count from the new moon starts its days at the new moon's time of day.
  const auto plain = IcsEvents("Europe/Moscow", "--from 2026-01-20 --to 2026-01-20 --lunar-days");
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(plain[0].start, UtcStamp("2026-01-19T22:53:15+03:00"));
}

TEST(IcsPlace, PreciseInstantsAndBadOptions) {
  // The single phase of 6 January 2000 comes 63 seconds earlier under the precise model, as in the
  // day test.
  const auto original = IcsEvents("UTC", "--from 2000-01-06 --to 2000-01-06 --phases");
  const auto precise = IcsEvents("UTC", "--from 2000-01-06 --to 2000-01-06 --phases --precise");
  ASSERT_EQ(original.size(), 1u);
  ASSERT_EQ(precise.size(), 1u);
  EXPECT_EQ(original[0].start, "20000106T181445Z");
  EXPECT_EQ(precise[0].start, "20000106T181342Z");
  // ics rejects bad coordinates, an unknown place and a value on a flag with status 2 and no
  // output.
  for (const char* arguments : {
           "--from 2026-01-20 --to 2026-01-21 --moonrise --lat 95 --lon 37",
           "--from 2026-01-20 --to 2026-01-21 --lunar-days --from-moonrise --place Атлантида",
           "--from 2026-01-20 --to 2026-01-21 --moonrise=yes",
       }) {
    SCOPED_TRACE(arguments);
    const CliRun run = RunCli("UTC", std::string("ics ") + arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
