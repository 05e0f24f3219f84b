// Runs the selenar-cli binary as a script would and checks what it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

CliRun RunCli(const std::string& zone, const std::string& arguments) {
  // One file per test process: ctest runs the tests of this file in parallel.
  const std::string errFile =
      ::testing::TempDir() + "selenar_cli_err_" + std::to_string(getpid()) + ".txt";
  const std::string command =
      "TZ=" + zone + " " + SELENAR_CLI_PATH + " " + arguments + " 2>" + errFile;
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
    run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (FILE* err = fopen(errFile.c_str(), "r")) {
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), err))
      run.err.append(buffer.data(), n);
    fclose(err);
  }
  std::remove(errFile.c_str());
  return run;
}

nlohmann::json Json(const CliRun& run) {
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

TEST(Cli, DayJsonHasEveryKey) {
  const auto day = Json(RunCli("UTC", "day '2000-01-06 18:14' --json"));
  const char* keys[] = {"moment",
                        "moment_ut",
                        "moon_age",
                        "lunar_day",
                        "phase_angle",
                        "visible_share",
                        "visible_percent",
                        "longitude",
                        "sign",
                        "sign_position",
                        "course",
                        "course_text",
                        "element",
                        "element_text",
                        "phase_code",
                        "phase_text",
                        "previous_new_moon",
                        "next_new_moon",
                        "previous_full_moon",
                        "next_full_moon",
                        "day_keys",
                        "tooltip"};
  EXPECT_EQ(day.size(), std::size(keys));
  for (const char* key : keys) EXPECT_TRUE(day.contains(key)) << key;
  EXPECT_EQ(day["sign"], 10);
  EXPECT_EQ(day["sign_position"], "15° 44' Козерога");
  EXPECT_EQ(day["moment"], "2000-01-06T18:14:00");
  EXPECT_EQ(day["phase_text"], "Новолуние\r\n06.01.2000 18:14:45");
  EXPECT_EQ(day["day_keys"],
            (nlohmann::json{{"md", 30}, {"Zod", 10}, {"Faz", 1}, {"Qual", 3}, {"Vn", 1}}));
}

// Each phase takes the offset of its own date, whatever today's date is.
TEST(Cli, NeighbouringPhasesInLocalTime) {
  EXPECT_EQ(Json(RunCli("Europe/Berlin", "day '2000-01-06 12:00' --json"))["next_new_moon"],
            "2000-01-06T19:14:45");
  EXPECT_EQ(Json(RunCli("Europe/Berlin", "day '2000-07-06 12:00' --json"))["next_full_moon"],
            "2000-07-16T15:56:16");
}

TEST(Cli, MonthGrid) {
  const auto month = Json(RunCli("Etc/GMT-3", "month 2000-01 --json"));
  EXPECT_EQ(month["title"], "Январь 2000");
  EXPECT_EQ(month["first_day_cell"], 5);
  ASSERT_EQ(month["cells"].size(), 42u);
  EXPECT_EQ(month["cells"][0], (nlohmann::json{{"day", 0}}));
  const auto& fifth = month["cells"][9];
  EXPECT_EQ(fifth["date"], "2000-01-05");
  EXPECT_EQ(fifth["lunar_days"], (nlohmann::json{28, 29}));
  EXPECT_EQ(fifth["lunar_day_text"], "28/29");
  EXPECT_EQ(month["cells"][10]["lunar_day_text"], "29/1");
  EXPECT_EQ(month["cells"][11]["lunar_day_text"], "1/2");
  EXPECT_EQ(month["cells"][11]["signs"], (nlohmann::json{10}));

  const CliRun plain = RunCli("Etc/GMT-3", "month 2000-01");
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.out.substr(0, plain.out.find('\n')), "Январь 2000");
  EXPECT_NE(plain.out.find("29/1"), std::string::npos);
}

TEST(Cli, SearchListsMatchesInOrder) {
  const auto found =
      Json(RunCli("UTC",
                  "search --from '2006-01-10 12:00' --mode 3 --lunar-day 5 --to-day 7 "
                  "--sign 1 --limit 3 --json"));
  ASSERT_EQ(found["results"].size(), 3u);
  std::string previous;
  for (const auto& result : found["results"]) {
    const std::string moment = result;
    EXPECT_TRUE(moment.ends_with("T12:00:00")) << moment;
    EXPECT_GT(moment, previous);
    previous = moment;
    const auto day = Json(RunCli("UTC", "day " + moment + " --json"));
    EXPECT_EQ(day["sign"], 1);
    EXPECT_GE(day["lunar_day"], 5);
    EXPECT_LE(day["lunar_day"], 7);
  }
  const auto none = Json(RunCli("UTC", "search --from 2100-12-30T13:00 --json"));
  EXPECT_TRUE(none["results"].empty());
}

TEST(Cli, BadInputFailsWithOneLineAndNoOutput) {
  const char* cases[] = {
      "day 2101-01-01",
      "day '15.03.2006'",
      "day 1899-12-31",
      "day '2006-02-29 12:00'",
      "day '2006-03-15 24:00'",
      "day",
      "day 2006-03-15 --color",
      "month 2000-13",
      "month 2101-01",
      "search --from 2006-01-01 --mode 4",
      "search --from 2006-01-01 --sign 13",
      "search --from 2006-01-01 --lunar-day x",
      "search --mode 1",
      "moon 2006-01-01",
      "ics --from 2000-01-01",
      "ics --to 2000-01-31",
      "ics --from 2000-01-31 --to 2000-01-01",
      "ics --from 2000-01-01 --to 2010-01-01",
      "ics --from 1899-12-31 --to 1900-01-31",
      "ics --from 2100-12-01 --to 2101-01-01",
      "ics --from '2000-01-01 12:00' --to 2000-01-31",
      "ics --from now --to 2000-01-31",
      "ics --from 2000-02-30 --to 2000-03-31",
      "ics --from 2000-01-01 --to 2000-01-31 --phases=yes",
      "ics --from 2000-01-01 --to 2000-01-31 --moons",
      "ics --from 2000-01-01 --to 2000-01-31 --json",
      "ics --from 2000-01-01 --to 2000-01-31 -o",
      "ics --from 2000-01-01 --to 2000-01-31 -o ''",
      "ics --from 2000-01-01 --to 2000-01-31 extra",
  };
  for (const char* arguments : cases) {
    SCOPED_TRACE(arguments);
    const CliRun run = RunCli("UTC", arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

// Hostile input is quoted back on one short line, with no byte that could
// steer the terminal.
TEST(Cli, BadInputIsQuotedSafely) {
  const char* cases[] = {
      "day \"$(printf 'a\\nb')\"",
      "day \"$(printf '\\033]0;pwned\\007\\033[2J')\"",
      "day \"$(head -c 300 /dev/urandom | tr -d '\\000')\"",
      "day \"$(head -c 100000 /dev/zero | tr '\\000' A)\"",
      "month \"$(printf '\\302\\233x')\"",
      "\"$(printf 'moo\\rn')\"",
  };
  for (const char* arguments : cases) {
    SCOPED_TRACE(arguments);
    const CliRun run = RunCli("UTC", arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_LT(run.err.size(), 400u);
    EXPECT_EQ(run.err.find_first_of("\x1b\x07\r"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("\xc2\x9b"), std::string::npos) << run.err;
  }
  EXPECT_NE(RunCli("UTC", "day \"$(printf 'a\\nb')\"").err.find("'a\\x0ab'"), std::string::npos);
  EXPECT_NE(RunCli("UTC", "day 'Луна'").err.find("'Луна'"), std::string::npos);
}

// Output that cannot be written is a failure, not a silent success.
TEST(Cli, LostOutputFails) {
  for (const char* arguments : {"month 2000-01 >/dev/full", "day now >&-",
                                "search --from 2006-01-10 --mode 1 --lunar-day 5 >/dev/full"}) {
    SCOPED_TRACE(arguments);
    const CliRun run = RunCli("UTC", arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "selenar-cli: cannot write the output\n");
  }
}

// A zone that cannot be read is announced once and read as UTC; zones of the
// database and POSIX rules are taken silently.
TEST(Cli, UnknownTimeZoneWarnsAndUsesUtc) {
  const auto utc = RunCli("UTC", "day '2000-01-06 18:14'").out;
  for (const char* zone : {"Nowhere/Zone", ":/etc/passwd",
                           "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "ABC+99", "XYZ-25"}) {
    SCOPED_TRACE(zone);
    const CliRun run = RunCli(zone, "day '2000-01-06 18:14'");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, utc);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("unknown time zone"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("using UTC"), std::string::npos) << run.err;
  }
  for (const char* zone : {"UTC", "Europe/Moscow", "MSK-3", ":Europe/Berlin"}) {
    SCOPED_TRACE(zone);
    EXPECT_EQ(RunCli(zone, "day '2000-01-06 18:14'").err, "");
  }
  // Bad input is reported before the zone is looked at.
  const CliRun bad = RunCli("Nowhere/Zone", "day bad");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err.find("time zone"), std::string::npos) << bad.err;
}

TEST(Cli, HelpOnEveryCommand) {
  for (const char* command :
       {"--help", "day --help", "month --help", "search --help", "ics --help"}) {
    const CliRun run = RunCli("UTC", command);
    EXPECT_EQ(run.status, 0) << command;
    EXPECT_NE(run.out.find("usage: selenar-cli"), std::string::npos) << command;
  }
}

// The content lines of an iCalendar text, unfolded; every physical line must
// end in CR LF and hold at most 75 octets.
std::vector<std::string> ContentLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string physical = text.substr(start, end - start);
    EXPECT_LE(physical.size(), 75u) << physical;
    EXPECT_EQ(physical.find('\n'), std::string::npos) << physical;
    if (physical.starts_with(' ') && !lines.empty()) {
      lines.back() += physical.substr(1);
    } else {
      lines.push_back(physical);
    }
  }
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

// One event's properties by name.
using Event = std::map<std::string, std::string>;

std::vector<Event> Events(const std::string& text) {
  const std::vector<std::string> lines = ContentLines(text);
  EXPECT_GE(lines.size(), 5u);
  if (lines.size() < 5) return {};
  EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
  EXPECT_EQ(lines[1], "VERSION:2.0");
  EXPECT_EQ(lines[2], "PRODID:-//Selenar//Лунный календарь//RU");
  EXPECT_EQ(lines[3], "CALSCALE:GREGORIAN");
  EXPECT_EQ(lines.back(), "END:VCALENDAR");
  std::vector<Event> events;
  bool inside = false;
  for (std::size_t i = 4; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line == "BEGIN:VEVENT") {
      EXPECT_FALSE(inside);
      inside = true;
      events.emplace_back();
    } else if (line == "END:VEVENT") {
      EXPECT_TRUE(inside);
      inside = false;
    } else {
      EXPECT_TRUE(inside) << line;
      const auto colon = line.find(':');
      if (inside && colon != std::string::npos) {
        EXPECT_TRUE(events.back().emplace(line.substr(0, colon), line.substr(colon + 1)).second)
            << line;
      }
    }
  }
  return events;
}

std::map<std::string, int> CountByCategory(const std::vector<Event>& events) {
  std::map<std::string, int> counts;
  for (const Event& event : events) ++counts[event.at("CATEGORIES")];
  return counts;
}

const Event* FindEvent(const std::vector<Event>& events, const std::string& summary,
                       const std::string& start) {
  for (const Event& event : events) {
    if (event.at("SUMMARY") == summary && event.at("DTSTART") == start) return &event;
  }
  return nullptr;
}

TEST(Ics, OneMonthInUniversalTime) {
  const CliRun run = RunCli("UTC", "ics --from 2000-01-01 --to 2000-01-31");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.err.empty()) << run.err;
  const std::vector<Event> events = Events(run.out);

  const Event* newMoon = FindEvent(events, "Новолуние", "20000106T181445Z");
  ASSERT_NE(newMoon, nullptr);
  EXPECT_EQ(newMoon->count("DTEND"), 0u);
  EXPECT_EQ(newMoon->at("UID"), "new-moon-20000106T181445Z@selenar");
  EXPECT_EQ(newMoon->at("CATEGORIES"), "Фазы Луны");
  EXPECT_NE(FindEvent(events, "Полнолуние", "20000121T044127Z"), nullptr);

  const Event* first = FindEvent(events, "Лунный день 1", "20000106T181445Z");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->at("DTEND"), "20000107T181445Z");
  const Event* second = FindEvent(events, "Лунный день 2", "20000107T181445Z");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->at("DTEND"), "20000108T181445Z");
  // Lunar days 25..30 of the December lunation, the first under way on
  // 1 January, then days 1..26 of this one, the last running into February.
  EXPECT_EQ(events.front().at("SUMMARY"), "Лунный день 25");
  EXPECT_LT(events.front().at("DTSTART"), "20000101T000000Z");
  EXPECT_NE(FindEvent(events, "Лунный день 26", "20000131T181445Z"), nullptr);
  const Event* thirtieth = FindEvent(events, "Лунный день 30", "20000105T223243Z");
  ASSERT_NE(thirtieth, nullptr);
  EXPECT_EQ(thirtieth->at("DTEND"), "20000106T181445Z");

  // 7 January 22:53 is still Capricorn, 22:54 Aquarius (see the day command).
  const Event* aquarius = FindEvent(events, "Луна входит в знак Водолей", "20000107T225400Z");
  ASSERT_NE(aquarius, nullptr);
  EXPECT_EQ(aquarius->at("CATEGORIES"), "Знаки Зодиака");
  EXPECT_EQ(Json(RunCli("UTC", "day '2000-01-07 22:53' --json"))["sign"], 10);
  EXPECT_EQ(Json(RunCli("UTC", "day '2000-01-07 22:54' --json"))["sign"], 11);

  EXPECT_EQ(
      CountByCategory(events),
      (std::map<std::string, int>{{"Фазы Луны", 2}, {"Лунные дни", 32}, {"Знаки Зодиака", 13}}));
  std::string previous;
  for (const Event& event : events) {
    EXPECT_EQ(event.at("TRANSP"), "TRANSPARENT");
    EXPECT_EQ(event.at("DTSTAMP").size(), 16u);
    EXPECT_TRUE(event.at("UID").ends_with(event.at("DTSTART") + "@selenar"));
    EXPECT_GE(event.at("DTSTART"), previous);
    previous = event.at("DTSTART");
  }
}

// The dates are local: six hours ahead of UT, the new moon of 6 January
// 18:14:45 UT falls on 7 January, and 8 January starts at 7 January 18:00 UT,
// with lunar day 1 under way.
TEST(Ics, DatesAreLocalAndKindsCanBeChosen) {
  const std::string newMoonDay = "ics --from 2000-01-07 --to 2000-01-07 --phases";
  const std::vector<Event> phases = Events(RunCli("Etc/GMT-6", newMoonDay).out);
  ASSERT_EQ(phases.size(), 1u);
  EXPECT_EQ(phases[0].at("SUMMARY"), "Новолуние");
  EXPECT_TRUE(Events(RunCli("UTC", newMoonDay).out).empty());

  const std::vector<Event> two =
      Events(RunCli("Etc/GMT-6", "ics --from 2000-01-08 --to 2000-01-08 --signs --lunar-days").out);
  EXPECT_EQ(CountByCategory(two),
            (std::map<std::string, int>{{"Лунные дни", 2}, {"Знаки Зодиака", 1}}));
  ASSERT_FALSE(two.empty());
  EXPECT_EQ(two.front().at("SUMMARY"), "Лунный день 1");
}

TEST(Ics, WritesTheFileNamedByOutput) {
  const std::string path =
      ::testing::TempDir() + "selenar_ics_" + std::to_string(getpid()) + ".ics";
  const std::string arguments = "ics --from 2000-01-01 --to 2000-12-31";
  const CliRun toFile = RunCli("UTC", arguments + " -o '" + path + "'");
  EXPECT_EQ(toFile.status, 0) << toFile.err;
  EXPECT_TRUE(toFile.out.empty());
  std::ifstream file(path, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(file), {}};
  std::remove(path.c_str());
  const std::vector<Event> events = Events(written);
  EXPECT_EQ(events.size(), Events(RunCli("UTC", arguments).out).size());
  EXPECT_EQ(
      CountByCategory(events),
      (std::map<std::string, int>{{"Фазы Луны", 25}, {"Лунные дни", 373}, {"Знаки Зодиака", 160}}));

  for (const char* target : {"/nonexistent-folder/moon.ics", "/"}) {
    const CliRun failed = RunCli("UTC", arguments + " --output " + target);
    EXPECT_EQ(failed.status, 1) << target;
    EXPECT_TRUE(failed.out.empty());
    EXPECT_EQ(std::count(failed.err.begin(), failed.err.end(), '\n'), 1) << failed.err;
    EXPECT_NE(failed.err.find(target), std::string::npos) << failed.err;
  }
}

TEST(Ics, TenYearsAtMost) {
  const CliRun run = RunCli("UTC", "ics --from 2000-02-29 --to 2010-02-28 --phases");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(RunCli("UTC", "ics --from 2000-02-29 --to 2010-03-01 --phases").status, 2);
  EXPECT_EQ(RunCli("UTC", "ics --from 2091-01-01 --to 2100-12-31 --phases").status, 0);
}

}  // namespace
