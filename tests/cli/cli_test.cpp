// Runs the selenar-cli binary as a script would and checks what it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/display_width.h"
#include "cli/sign_names.h"
#include "tests/cli/cli_run.h"

namespace {

using selenar::cli_test::CliRun;
using selenar::cli_test::Json;
using selenar::cli_test::RunCli;
using selenar::cli_test::RunShell;

// Json() already expects exit status 0 and prints standard error when it is not, so each check
// here reads the parsed standard output of a single run at the new moon of 6 January 2000 in UTC.
TEST(Cli, DayJson) {
  const auto day = Json(RunCli("UTC", "day '2000-01-06 18:14' --json"));
  EXPECT_EQ(day["format"], 1);
  EXPECT_EQ(day["sign"], 10);
  EXPECT_EQ(day["sign_name"], "Козерог");
  EXPECT_EQ(day["sign_position"], "15° 44' Козерога");
  EXPECT_EQ(day["moment"], "2000-01-06T18:14:00+00:00");
  EXPECT_EQ(day["moment_ut"], "2000-01-06T18:14:00Z");
  // The phase text holds a plain line feed between the phase name and the exact moment of the
  // phase.
  EXPECT_EQ(day["phase_text"], "Новолуние\n06.01.2000 18:14:45");
  // The whole object is compared, so an added or missing key in day_keys fails as surely as a
  // wrong value.
  EXPECT_EQ(day["day_keys"],
            (nlohmann::json{
                {"lunar_day", 30}, {"sign", 10}, {"phase", 1}, {"element", 3}, {"course", 1}}));
  // Only top-level string values are scanned for a carriage return; strings inside nested objects
  // or arrays are not checked.
  for (const auto& [key, value] : day.items()) {
    if (value.is_string()) {
      EXPECT_EQ(value.get<std::string>().find('\r'), std::string::npos) << key;
    }
  }
}

// The share is a fraction of the disk and the percent its rounding; angles
// stay below 360 even at the end of a long lunation.
TEST(Cli, DayJsonNumbers) {
  // The moments span the new moon of 6 January 2000, the following days, the full moon of 21
  // January, early February and a date in 2026, so the fraction and both angles are sampled across
  // a whole lunation.
  for (const char* moment : {"2000-01-06T18:14", "2000-01-08T12:00", "2000-01-13T06:00",
                             "2000-01-21T04:41", "2000-02-05T10:00", "2026-12-08T20:00"}) {
    SCOPED_TRACE(moment);
    const auto day = Json(RunCli("UTC", std::string("day --json ") + moment));
    const double fraction = day["visible_fraction"];
    EXPECT_GE(fraction, 0.0);
    EXPECT_LE(fraction, 1.0);
    // The percent must be the fraction rounded by lround, half away from zero; for example, 0.996
    // gives 99.6 and so 100.
    EXPECT_EQ(day["visible_percent"], std::lround(fraction * 100.0));
    for (const char* angle : {"phase_angle", "longitude"}) {
      EXPECT_GE(day[angle].get<double>(), 0.0) << angle;
      EXPECT_LT(day[angle].get<double>(), 360.0) << angle;
    }
  }
}

// In the repeated autumn hour the offset tells the two 02:30 apart, on the
// way in and on the way out.
TEST(Cli, MomentsCarryTheirOffset) {
  // On 25 October 2026 Berlin moves from +02:00 back to +01:00, so 00:30Z and 01:30Z both read
  // 02:30 locally and only the offset tells them apart.
  const auto first = Json(RunCli("Europe/Berlin", "day --json 2026-10-25T00:30Z"));
  const auto second = Json(RunCli("Europe/Berlin", "day --json 2026-10-25T02:30+01:00"));
  EXPECT_EQ(first["moment"], "2026-10-25T02:30:00+02:00");
  EXPECT_EQ(second["moment"], "2026-10-25T02:30:00+01:00");
  EXPECT_EQ(second["moment_ut"], "2026-10-25T01:30:00Z");
  // The two inputs are one hour apart, which is about 0.0417 days, so a moon age that grows by
  // more than 0.04 shows that the second 02:30 really was read as the later moment.
  EXPECT_GT(second["moon_age"].get<double>(), first["moon_age"].get<double>() + 0.04);
  // A local time in the repeated hour with no offset is taken as its first occurrence, still at
  // +02:00.
  EXPECT_EQ(Json(RunCli("Europe/Berlin", "day --json '2026-10-25 02:30'"))["moment"],
            "2026-10-25T02:30:00+02:00");
  // On the night Europe moves its clocks forward, a Moscow time given with +03:00 comes back with
  // the same offset.
  EXPECT_EQ(Json(RunCli("Europe/Moscow", "day --json 2026-03-29T02:30+03:00"))["moment"],
            "2026-03-29T02:30:00+03:00");
  // 18:14Z plus nine hours crosses midnight, so the local moment falls on the next calendar day.
  EXPECT_EQ(Json(RunCli("Asia/Tokyo", "day --json 2000-01-06T18:14:00Z"))["moment"],
            "2000-01-07T03:14:00+09:00");
}

// Each phase takes the offset of its own date, whatever today's date is.
TEST(Cli, NeighbouringPhasesInLocalTime) {
  // In January Berlin is at +01:00, so the new moon at 18:14:45 UT is printed as 19:14:45.
  EXPECT_EQ(Json(RunCli("Europe/Berlin", "day '2000-01-06 12:00' --json"))["next_new_moon"],
            "2000-01-06T19:14:45+01:00");
  // The July full moon falls in summer time and carries +02:00, which puts it at 13:56:16 UT.
  EXPECT_EQ(Json(RunCli("Europe/Berlin", "day '2000-07-06 12:00' --json"))["next_full_moon"],
            "2000-07-16T15:56:16+02:00");
}

// Etc/GMT-3 is three hours ahead of UT. 1 January 2000 was a Saturday, so in a week that starts on
// Monday it lands in cell 5. The 42 cells make six weeks, and the cells before the first day hold
// only day 0.
TEST(Cli, MonthGrid) {
  const auto month = Json(RunCli("Etc/GMT-3", "month 2000-01 --json"));
  EXPECT_EQ(month["title"], "Январь 2000");
  EXPECT_EQ(month["first_day_cell"], 5);
  ASSERT_EQ(month["cells"].size(), 42u);
  EXPECT_EQ(month["cells"][0], (nlohmann::json{{"day", 0}}));
  // Cell 9 is four cells after cell 5, so it holds 5 January.
  const auto& fifth = month["cells"][9];
  EXPECT_EQ(fifth["date"], "2000-01-05");
  EXPECT_EQ(fifth["lunar_days"], (nlohmann::json{28, 29}));
  EXPECT_EQ(fifth["lunar_day_text"], "28/29");
  // Cell 10 (6 January) contains the new moon, so its text runs from day 29 to the new day 1.
  EXPECT_EQ(month["cells"][10]["lunar_day_text"], "29/1");
  EXPECT_EQ(month["cells"][11]["lunar_day_text"], "1/2");
  // At +3 the entry into Aquarius at 22:54 UT on 7 January falls at 01:54 on 8 January, so 7
  // January keeps Capricorn (10) as its only sign.
  EXPECT_EQ(month["cells"][11]["signs"], (nlohmann::json{10}));

  // Without --json the same grid is printed as text: the title on the first line and the same
  // lunar-day texts inside the grid.
  const CliRun plain = RunCli("Etc/GMT-3", "month 2000-01");
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.out.substr(0, plain.out.find('\n')), "Январь 2000");
  EXPECT_NE(plain.out.find("29/1"), std::string::npos);
}

// Every match must satisfy all the criteria given: a lunar day from 5 to 7 and the sign Aries (1).
// --limit 3 caps the list at three results.
TEST(Cli, SearchListsMatchesInOrder) {
  const auto found =
      Json(RunCli("UTC",
                  "search --from '2006-01-10 12:00' --mode 3 --lunar-day 5 --to-day 7 "
                  "--sign 1 --limit 3 --json"));
  ASSERT_EQ(found["results"].size(), 3u);
  std::string previous;
  for (const auto& result : found["results"]) {
    const std::string moment = result;
    // Each match keeps the 12:00 time of day given in --from.
    EXPECT_TRUE(moment.ends_with("T12:00:00+00:00")) << moment;
    // Every result has the same fixed-width format and the same offset, so comparing the strings
    // compares the moments, and the results must strictly increase.
    EXPECT_GT(moment, previous);
    previous = moment;
    // Each result is passed back to the day command to confirm that the criteria hold at that
    // moment.
    const auto day = Json(RunCli("UTC", "day " + moment + " --json"));
    EXPECT_EQ(day["sign"], 1);
    EXPECT_GE(day["lunar_day"], 5);
    EXPECT_LE(day["lunar_day"], 7);
  }
  // Starting just before the end of 2100, past which the dates below are rejected, gives an empty
  // list and exit status 0 rather than an error.
  const auto none = Json(RunCli("UTC", "search --from 2100-12-30T13:00 --json"));
  EXPECT_TRUE(none["results"].empty());
}

// The cases cover years outside 1900..2100, a date in another format, impossible dates and times,
// offsets with invalid minutes or hours, a local time that is already 2101 in UT, stray options
// and arguments, options that belong to other commands, and ics ranges that are open, reversed,
// longer than ten years, or given with a time of day.
TEST(Cli, BadInputFailsWithOneLineAndNoOutput) {
  const char* cases[] = {
      "day 2101-01-01",
      "day '15.03.2006'",
      "day 1899-12-31",
      "day '2006-02-29 12:00'",
      "day '2006-03-15 24:00'",
      "day 2006-03-15 --color",
      "day 2006-03-15 2006-03-16",
      "day 2006-03-15T12:00+03:75",
      "day 2006-03-15T12:00+19:00",
      "day 2100-12-31T23:00-05:00",
      "day -x",
      "month 2000-01 2000-02",
      "month 2000-13",
      "month 2101-01",
      "search --from 2006-01-01 --mode 4",
      "search --from 2006-01-01 --sign 13",
      "search --from 2006-01-01 --lunar-day x",
      "search --mode 1 --sign козёл",
      "search --mode 1 --sign 0",
      "search --limit",
      "search extra",
      "day --limit 3",
      "help moon",
      "help day month",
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
      "ics --from 2000-01-01 --to 2000-01-31 -o a -o b",
      "ics --from 2000-01-01 --to 2000-01-31 extra",
  };
  for (const char* arguments : cases) {
    SCOPED_TRACE(arguments);
    const CliRun run = RunCli("UTC", arguments);
    // Exit status 2 marks bad input, as opposed to status 1 for output that could not be written.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    // Exactly one newline means the message is a single line, whatever the argument held.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

// Hostile input is quoted back on one short line, with no byte that could
// steer the terminal.
TEST(Cli, BadInputIsQuotedSafely) {
  // The shell builds each argument: one with a newline, one with terminal escape and bell bytes,
  // 300 random bytes (NULs are stripped because an argument cannot hold them), 100000 copies of A,
  // a stray two-byte sequence, and a command name containing a carriage return.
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
    // The message must stay under 400 bytes even when the argument is 100000 bytes long, so long
    // input is cut before it is quoted.
    EXPECT_LT(run.err.size(), 400u);
    // No escape, bell or carriage-return byte may reach standard error.
    EXPECT_EQ(run.err.find_first_of("\x1b\x07\r"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("\xc2\x9b"), std::string::npos) << run.err;
  }
  // A control byte is shown as a \x escape inside the single quotes, so the newline comes back as
  // \x0a.
  EXPECT_NE(RunCli("UTC", "day \"$(printf 'a\\nb')\"").err.find("'a\\x0ab'"), std::string::npos);
  // Valid Cyrillic text is quoted as it is, without escapes.
  EXPECT_NE(RunCli("UTC", "day 'Луна'").err.find("'Луна'"), std::string::npos);
}

// Output that cannot be written is a failure, not a silent success.
TEST(Cli, LostOutputFails) {
  // Writes to /dev/full fail, and with >&- standard output is closed before the program starts; in
  // each case the output is lost.
  for (const char* arguments : {"month 2000-01 >/dev/full", "day now >&-",
                                "search --from 2006-01-10 --mode 1 --lunar-day 5 >/dev/full"}) {
    SCOPED_TRACE(arguments);
    const CliRun run = RunCli("UTC", arguments);
    EXPECT_EQ(run.status, 1);
    // The message is compared in full, so no other line may appear with it.
    EXPECT_EQ(run.err, "selenar-cli: cannot write the output\n");
  }
}

// A zone that cannot be read is announced once and read as UTC; zones of the
// database and POSIX rules are taken silently.
TEST(Cli, UnknownTimeZoneWarnsAndUsesUtc) {
  // The output of a run in UTC is the reference for every unreadable zone.
  const auto utc = RunCli("UTC", "day '2000-01-06 18:14'").out;
  // The bad zones are an unknown name, a colon path to a file that is not a zone, a 40-letter
  // name, and rule-style strings with offsets of +99 and -25 hours.
  for (const char* zone : {"Nowhere/Zone", ":/etc/passwd",
                           "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "ABC+99", "XYZ-25"}) {
    SCOPED_TRACE(zone);
    const CliRun run = RunCli(zone, "day '2000-01-06 18:14'");
    EXPECT_EQ(run.status, 0);
    // The output must match the UTC run byte for byte, so the fallback really computes in UTC.
    EXPECT_EQ(run.out, utc);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("unknown time zone"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("using UTC"), std::string::npos) << run.err;
  }
  // A database name, a POSIX rule (MSK-3) and a colon-prefixed name are all accepted without any
  // warning.
  for (const char* zone : {"UTC", "Europe/Moscow", "MSK-3", ":Europe/Berlin"}) {
    SCOPED_TRACE(zone);
    EXPECT_EQ(RunCli(zone, "day '2000-01-06 18:14'").err, "");
  }
  // Bad input is reported before the zone is looked at.
  const CliRun bad = RunCli("Nowhere/Zone", "day bad");
  // The argument is rejected with status 2 and its message says nothing about the zone.
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err.find("time zone"), std::string::npos) << bad.err;
}

// For each command, "help X", "X -h" and "X --help" must print the same text, and that text must
// begin with the command's usage line.
TEST(Cli, HelpOnEveryCommand) {
  for (const char* command : {"day", "month", "search", "ics"}) {
    SCOPED_TRACE(command);
    const CliRun help = RunCli("UTC", std::string(command) + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: selenar-cli " + std::string(command))) << help.out;
    EXPECT_EQ(RunCli("UTC", std::string("help ") + command).out, help.out);
    EXPECT_EQ(RunCli("UTC", std::string(command) + " -h").out, help.out);
    // --help wins over anything else on the line.
    EXPECT_EQ(RunCli("UTC", std::string(command) + " 1999-99-99 --help").out, help.out);
  }
  // The general help must name its sections and the TZ variable it reads.
  const CliRun general = RunCli("UTC", "--help");
  EXPECT_EQ(general.status, 0);
  for (const char* part : {"Commands:", "Exit status:", "Environment:", "TZ", "help COMMAND"}) {
    EXPECT_NE(general.out.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(RunCli("UTC", "help").out, general.out);
}

TEST(Cli, Version) {
  for (const char* option : {"--version", "-V"}) {
    const CliRun run = RunCli("UTC", option);
    EXPECT_EQ(run.status, 0);
    // SELENAR_VERSION is joined to the neighbouring string literals at compile time, so it must
    // itself be a string literal.
    EXPECT_TRUE(run.out.starts_with("selenar-cli " SELENAR_VERSION "\n")) << run.out;
  }
}

// Different spellings of one command line print the same.
TEST(Cli, ArgumentForms) {
  // Each inner list holds spellings of one command line, and the first one is the reference. The
  // offsets +03:00, -0500 and +02 all name 18:14 UT. The sign is given as a number, a Russian word
  // in two forms, an English name and a symbol. Short options are clustered (-pl, -lp) or carry
  // their value attached (-m1, -f2006-01-10).
  const std::vector<std::vector<std::string>> same = {
      {"day --json '2000-01-06 18:14'", "day '2000-01-06 18:14' --json",
       "day --json -- '2000-01-06 18:14'", "day --json 2000-01-06T18:14:00Z",
       "day --json 2000-01-06T21:14+03:00", "day --json 2000-01-06T13:14-0500",
       "day --json 2000-01-06T20:14+02"},
      {"search --from 2006-01-10 --mode 1 --sign 1 --limit 3",
       "search --from=2006-01-10 --mode=1 --sign=Овен --limit=3",
       "search -f 2006-01-10 -m1 -s aries -n 3", "search -m 1 -s ОВНА -n3 -f2006-01-10",
       "search --sign ♈ --mode 1 --from 2006-01-10 --limit 3"},
      {"ics --from 2000-01-01 --to 2000-01-31 --phases --lunar-days",
       "ics -pl --from 2000-01-01 --to 2000-01-31", "ics -lp -f2000-01-01 -t 2000-01-31",
       "ics --from 2000-01-01 --to 2000-01-31 -pl -o -",
       "ics --from 2000-01-01 --to 2000-01-31 -pl --output=-"},
      {"month", "month now", "month today"},
      {"day --json now", "day --json", "day --json today"},
  };
  for (const auto& forms : same) {
    const CliRun first = RunCli("UTC", forms[0]);
    // ASSERT stops this group if the reference itself fails, since all the other forms are
    // compared with it.
    ASSERT_EQ(first.status, 0) << forms[0] << ": " << first.err;
    for (const std::string& form : forms) {
      SCOPED_TRACE(form);
      CliRun run = RunCli("UTC", form);
      EXPECT_EQ(run.status, 0) << run.err;
      // The moment "now" moves on and the calendar's stamp with it.
      if (form.starts_with("day") && form.find("20") == std::string::npos) {
        EXPECT_EQ(Json(run)["lunar_day"], Json(first)["lunar_day"]);
      } else if (form.starts_with("ics")) {
        // Every event carries a 16-character DTSTAMP taken when the file is made, so ics runs are
        // compared by size rather than by content.
        EXPECT_EQ(run.out.size(), first.out.size());
      } else {
        EXPECT_EQ(run.out, first.out);
      }
    }
  }
  // Words for days next to today, in the time zone of the run.
  const auto today = Json(RunCli("Asia/Tokyo", "day --json today"))["moment"].get<std::string>();
  const auto tomorrow =
      Json(RunCli("Asia/Tokyo", "day --json tomorrow"))["moment"].get<std::string>();
  const auto yesterday =
      Json(RunCli("Asia/Tokyo", "day --json yesterday"))["moment"].get<std::string>();
  // These moments share one format and one offset, so string order is time order.
  EXPECT_GT(tomorrow, today);
  EXPECT_LT(yesterday, today);
  EXPECT_TRUE(today.ends_with("+09:00")) << today;
  // The same relative words are accepted as the bounds of an ics range.
  const CliRun icsToday = RunCli("UTC", "ics --phases --from yesterday --to tomorrow");
  EXPECT_EQ(icsToday.status, 0) << icsToday.err;
}

// SignFromText returns a sign from 1 to 12, or 0 when the text is not accepted. It takes numbers,
// Russian names in several grammatical forms and any letter case, English names and symbols; it
// rejects 0, 13, -1, an empty string, an unknown word, a bare prefix and a word with too long an
// ending.
TEST(Cli, SignNames) {
  const std::pair<const char*, int> cases[] = {
      {"1", 1},         {"12", 12},       {"овен", 1},     {"Овна", 1},     {"ОВНЕ", 1},
      {"aries", 1},     {"Aries", 1},     {"Телец", 2},    {"тельцу", 2},   {"близнецы", 3},
      {"Рака", 4},      {"льва", 5},      {"Лев", 5},      {"деве", 6},     {"весы", 7},
      {"Скорпиона", 8}, {"стрельцом", 9}, {"Козерог", 10}, {"водолея", 11}, {"Рыб", 12},
      {"рыбам", 12},    {"PISCES", 12},   {"♓", 12},       {"0", 0},        {"13", 0},
      {"-1", 0},        {"", 0},          {"козёл", 0},    {"ar", 0},       {"овенищами", 0},
  };
  for (const auto& [text, sign] : cases) {
    EXPECT_EQ(selenar::cli::SignFromText(text), sign) << text;
  }
}

// -o - is standard output; -o FILE replaces FILE only once the new one is
// complete, so a write cut short (here by a file-size limit, as on a full
// disk) leaves the old file and no stray temporary one.
TEST(Ics, OutputReplacesTheFileWhole) {
  // The folder is named after the process id and emptied first, so parallel runs and leftovers
  // from earlier runs do not disturb the file count checked below.
  const std::string folder = ::testing::TempDir() + "selenar_ics_dir_" + std::to_string(getpid());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/moon.ics";
  const auto contents = [&path] {
    std::ifstream file(path, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(file), {}};
  };
  std::ofstream(path) << "ORIGINAL";
  // The mode 0640 is set here so that the check below can show the replacement file keeps the old
  // file's permissions.
  std::filesystem::permissions(path, std::filesystem::perms(0640));

  const std::string year = "ics --from 2000-01-01 --to 2000-12-31 -o " + path;
  // trap '' XFSZ makes the shell ignore the file-size signal, so the program sees a failed write
  // instead of being killed, and ulimit -f 8 caps files at 8 blocks, far less than a year of
  // events.
  const CliRun cut = RunShell("trap '' XFSZ; ulimit -f 8; TZ=UTC " SELENAR_CLI_PATH " " + year);
  EXPECT_EQ(cut.status, 1);
  EXPECT_NE(cut.err.find("cannot write"), std::string::npos) << cut.err;
  EXPECT_EQ(contents(), "ORIGINAL");
  // One directory entry means the cut run left no temporary file beside moon.ics.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

  const CliRun whole = RunCli("UTC", year);
  EXPECT_EQ(whole.status, 0) << whole.err;
  EXPECT_TRUE(contents().starts_with("BEGIN:VCALENDAR\r\n"));
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

  const CliRun dash = RunCli("UTC", "ics --from 2000-01-01 --to 2000-01-31 -o -");
  EXPECT_EQ(dash.status, 0);
  EXPECT_TRUE(dash.out.starts_with("BEGIN:VCALENDAR\r\n"));
  // The argument "-" sends the calendar to standard output; no file with that name is created in
  // the working directory.
  EXPECT_FALSE(std::filesystem::exists("-"));
  std::filesystem::remove_all(folder);
}

// Every row of the month keeps to the columns of the weekday header in a
// terminal, where the sign symbols take two columns.
TEST(Cli, MonthRowsAlign) {
  // The months tested include 2100-12, the last month accepted.
  for (const char* month : {"2026-12", "2000-01", "2100-12"}) {
    SCOPED_TRACE(month);
    const CliRun run = RunCli("Europe/Moscow", std::string("month ") + month);
    ASSERT_EQ(run.status, 0);
    std::istringstream lines(run.out);
    std::string line, header;
    std::getline(lines, line);
    std::getline(lines, header);
    ASSERT_TRUE(header.starts_with("ПН"));
    // The column of each weekday name is where that day's cells start.
    std::vector<std::size_t> starts;
    // Each run of non-space characters in the header starts a weekday column. Its start is
    // recorded in display columns, not bytes, because the Cyrillic names take two bytes per
    // character.
    for (std::size_t at = 0; (at = header.find_first_not_of(' ', at)) != std::string::npos;
         at = header.find(' ', at)) {
      starts.push_back(selenar::cli::DisplayWidth(header.substr(0, at)));
    }
    // Seven weekday names are expected in the header.
    ASSERT_EQ(starts.size(), 7u);
    int rows = 0;
    while (std::getline(lines, line)) {
      ++rows;
      // The last column plus 14 bounds the width of the Sunday cell.
      EXPECT_LT(selenar::cli::DisplayWidth(line), starts.back() + 14) << line;
      // Cut at the header's columns, each cell holds one whole day.
      std::vector<std::string> cells(1);
      // The line is walked one UTF-8 character at a time: the bytes of the form 10xxxxxx are
      // continuation bytes and are kept with their lead byte. A new cell starts when the display
      // column reaches the next header column.
      for (std::size_t i = 0, column = 0; i < line.size();) {
        std::size_t length = 1;
        while (i + length < line.size() && (line[i + length] & 0xC0) == 0x80) ++length;
        const std::string character = line.substr(i, length);
        if (cells.size() < starts.size() && column == starts[cells.size()]) cells.emplace_back();
        cells.back() += character;
        column += selenar::cli::DisplayWidth(character);
        i += length;
      }
      // A non-empty cell must hold the date, a lunar-day pair with a slash, one or two of the
      // three-byte sign symbols and trailing spaces only.
      static const std::regex day(R"(\d{1,2} +\d{1,2}/\d{1,2} +(\xe2\x99[\x88-\x93]){1,2} *)");
      for (const std::string& cell : cells) {
        if (cell.find_first_not_of(' ') == std::string::npos) continue;
        EXPECT_TRUE(std::regex_match(cell, day)) << "'" << cell << "' in " << line;
      }
    }
    // Six rows match the 42 cells of the JSON grid.
    EXPECT_EQ(rows, 6);
  }
  // Each sign symbol counts as two columns and every other character here as one, so the width is
  // 2+1+2+1+1 = 7.
  EXPECT_EQ(selenar::cli::DisplayWidth("♈ ПН a"), 7u);
}

// The content lines of an iCalendar text, unfolded; every physical line must
// end in CR LF and hold at most 75 octets.
std::vector<std::string> ContentLines(const std::string& text) {
  // Content lines are unfolded as iCalendar does it: a physical line that starts with a space
  // continues the previous line, and the space is dropped. A leading space on the very first line
  // is kept as it is.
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
  // The text must end exactly after a CR LF, with nothing left over.
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

// One event's properties by name.
using Event = std::map<std::string, std::string>;

// The five fixed header lines and the closing END:VCALENDAR are checked first. Each VEVENT block
// then becomes a map from everything before the first colon to everything after it.
std::vector<Event> Events(const std::string& text) {
  const std::vector<std::string> lines = ContentLines(text);
  EXPECT_GE(lines.size(), 5u);
  // A short text returns no events, so the header checks never index past the end.
  if (lines.size() < 5) return {};
  EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
  EXPECT_EQ(lines[1], "VERSION:2.0");
  EXPECT_EQ(lines[2], "PRODID:-//Selenar//Лунный календарь//RU");
  EXPECT_EQ(lines[3], "CALSCALE:GREGORIAN");
  EXPECT_EQ(lines[4], "X-WR-CALNAME:Лунный календарь Selenar");
  EXPECT_EQ(lines.back(), "END:VCALENDAR");
  std::vector<Event> events;
  bool inside = false;
  // The loop stops before the last line, which is END:VCALENDAR.
  for (std::size_t i = 5; i + 1 < lines.size(); ++i) {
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
        // emplace reports false when the name is already in the map, so a property that appears
        // twice in one event fails the check.
        EXPECT_TRUE(events.back().emplace(line.substr(0, colon), line.substr(colon + 1)).second)
            << line;
      }
    }
  }
  return events;
}

std::map<std::string, int> CountByCategory(const std::vector<Event>& events) {
  std::map<std::string, int> counts;
  // at() throws if an event has no CATEGORIES, and the test then fails on the exception.
  for (const Event& event : events) ++counts[event.at("CATEGORIES")];
  return counts;
}

// The returned pointer points into the vector and stays valid only while that vector lives;
// nullptr means no event matched both the summary and the start.
const Event* FindEvent(const std::vector<Event>& events, const std::string& summary,
                       const std::string& start) {
  for (const Event& event : events) {
    if (event.at("SUMMARY") == summary && event.at("DTSTART") == start) return &event;
  }
  return nullptr;
}

// With no kind options, all three kinds of events are written: phases, lunar days and signs.
TEST(Ics, OneMonthInUniversalTime) {
  const CliRun run = RunCli("UTC", "ics --from 2000-01-01 --to 2000-01-31");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.err.empty()) << run.err;
  const std::vector<Event> events = Events(run.out);

  const Event* newMoon = FindEvent(events, "Новолуние", "20000106T181445Z");
  ASSERT_NE(newMoon, nullptr);
  // Phase events are instants, so their end equals their start.
  EXPECT_EQ(newMoon->at("DTEND"), newMoon->at("DTSTART"));
  EXPECT_EQ(newMoon->at("UID"), "new-moon-20000106T181445Z@selenar");
  EXPECT_EQ(newMoon->at("CATEGORIES"), "Фазы Луны");
  EXPECT_NE(FindEvent(events, "Полнолуние", "20000121T044127Z"), nullptr);

  const Event* first = FindEvent(events, "Лунный день 1", "20000106T181445Z");
  ASSERT_NE(first, nullptr);
  // Lunar day 1 ends where day 2 begins, 24 hours later in this case.
  EXPECT_EQ(first->at("DTEND"), "20000107T181445Z");
  const Event* second = FindEvent(events, "Лунный день 2", "20000107T181445Z");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->at("DTEND"), "20000108T181445Z");
  // Lunar days 25..30 of the December lunation, the first under way on
  // 1 January, then days 1..26 of this one, the last running into February.
  EXPECT_EQ(events.front().at("SUMMARY"), "Лунный день 25");
  EXPECT_LT(events.front().at("DTSTART"), "20000101T000000Z");
  EXPECT_NE(FindEvent(events, "Лунный день 26", "20000131T181445Z"), nullptr);
  // Day 30 runs from 22:32:43 on 5 January to the new moon at 18:14:45 on 6 January, which is 19 h
  // 42 min 02 s, shorter than a full day.
  const Event* thirtieth = FindEvent(events, "Лунный день 30", "20000105T223243Z");
  ASSERT_NE(thirtieth, nullptr);
  EXPECT_EQ(thirtieth->at("DTEND"), "20000106T181445Z");

  // 7 January 22:53 is still Capricorn, 22:54 Aquarius (see the day command).
  const Event* aquarius = FindEvent(events, "Луна входит в знак Водолея", "20000107T225400Z");
  ASSERT_NE(aquarius, nullptr);
  EXPECT_EQ(aquarius->at("CATEGORIES"), "Знаки Зодиака");
  EXPECT_EQ(aquarius->at("DTEND"), aquarius->at("DTSTART"));
  EXPECT_NE(FindEvent(events, "Луна входит в знак Рыб", "20000110T100300Z"), nullptr);
  // The day command agrees with the calendar to the minute on when the sign changes.
  EXPECT_EQ(Json(RunCli("UTC", "day '2000-01-07 22:53' --json"))["sign"], 10);
  EXPECT_EQ(Json(RunCli("UTC", "day '2000-01-07 22:54' --json"))["sign"], 11);

  // January 2000 has one new moon and one full moon. Its 32 lunar days are days 25 to 30 of the
  // December lunation (6) plus days 1 to 26 of this one (26).
  EXPECT_EQ(
      CountByCategory(events),
      (std::map<std::string, int>{{"Фазы Луны", 2}, {"Лунные дни", 32}, {"Знаки Зодиака", 13}}));
  std::string previous;
  for (const Event& event : events) {
    EXPECT_EQ(event.at("TRANSP"), "TRANSPARENT");
    // 16 characters is the basic UT form yyyymmddThhmmssZ: 8 + 1 + 6 + 1.
    EXPECT_EQ(event.at("DTSTAMP").size(), 16u);
    EXPECT_TRUE(event.at("UID").ends_with(event.at("DTSTART") + "@selenar"));
    // Events must be ordered by start. Equal starts are allowed because the new moon and lunar day
    // 1 share one.
    EXPECT_GE(event.at("DTSTART"), previous);
    previous = event.at("DTSTART");
  }
}

// The dates are local: six hours ahead of UT, the new moon of 6 January
// 18:14:45 UT falls on 7 January, and 8 January starts at 7 January 18:00 UT,
// with lunar day 1 under way.
TEST(Ics, DatesAreLocalAndKindsCanBeChosen) {
  // At six hours ahead the new moon falls at 00:14:45 on 7 January, while in UTC it is still 6
  // January. --phases alone keeps lunar days and signs out.
  const std::string newMoonDay = "ics --from 2000-01-07 --to 2000-01-07 --phases";
  const std::vector<Event> phases = Events(RunCli("Etc/GMT-6", newMoonDay).out);
  ASSERT_EQ(phases.size(), 1u);
  EXPECT_EQ(phases[0].at("SUMMARY"), "Новолуние");
  EXPECT_TRUE(Events(RunCli("UTC", newMoonDay).out).empty());

  // On 8 January at +6 there are no phases. Day 1 is still under way, day 2 begins at 00:14:45,
  // and the entry into Aquarius at 22:54 UT on 7 January is 04:54 local, which makes one sign
  // event.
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
  // The path is single-quoted for the shell. With -o, standard output must stay empty.
  const CliRun toFile = RunCli("UTC", arguments + " -o '" + path + "'");
  EXPECT_EQ(toFile.status, 0) << toFile.err;
  EXPECT_TRUE(toFile.out.empty());
  std::ifstream file(path, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(file), {}};
  std::remove(path.c_str());
  const std::vector<Event> events = Events(written);
  // The file must hold as many events as a run that writes the calendar to standard output.
  EXPECT_EQ(events.size(), Events(RunCli("UTC", arguments).out).size());
  EXPECT_EQ(
      CountByCategory(events),
      (std::map<std::string, int>{{"Фазы Луны", 25}, {"Лунные дни", 373}, {"Знаки Зодиака", 160}}));

  // A path under a missing folder and the root directory cannot be written. Each gives status 1
  // and a single-line message that names the target.
  for (const char* target : {"/nonexistent-folder/moon.ics", "/"}) {
    const CliRun failed = RunCli("UTC", arguments + " --output " + target);
    EXPECT_EQ(failed.status, 1) << target;
    EXPECT_TRUE(failed.out.empty());
    EXPECT_EQ(std::count(failed.err.begin(), failed.err.end(), '\n'), 1) << failed.err;
    EXPECT_NE(failed.err.find(target), std::string::npos) << failed.err;
  }
}

TEST(Ics, TenYearsAtMost) {
  // Ten years from 29 February falls between 28 February, which is accepted, and 1 March, which is
  // rejected.
  const CliRun run = RunCli("UTC", "ics --from 2000-02-29 --to 2010-02-28 --phases");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(RunCli("UTC", "ics --from 2000-02-29 --to 2010-03-01 --phases").status, 2);
  // A full ten years that ends on the last day of 2100 is accepted.
  EXPECT_EQ(RunCli("UTC", "ics --from 2091-01-01 --to 2100-12-31 --phases").status, 0);
}

// The fields docs/cli-json.md lists for one command: the names in backticks
// in the first column of the table under "## COMMAND".
std::set<std::string> DocumentedFields(const std::string& command) {
  // SELENAR_SOURCE_DIR is a string literal joined to the path at compile time.
  std::ifstream file(SELENAR_SOURCE_DIR "/docs/cli-json.md");
  EXPECT_TRUE(file.good());
  std::set<std::string> fields;
  bool inside = false;
  // A row counts only if its first cell is a backticked name made of lowercase letters,
  // underscores, dots and brackets.
  static const std::regex row(R"(\| `([a-z_.\[\]]+)` \|.*)");
  for (std::string line; std::getline(file, line);) {
    // Every level-2 heading switches the section on or off, so only the rows under the command's
    // own heading are collected.
    if (line.starts_with("## ")) inside = line == "## " + command;
    std::smatch match;
    if (inside && std::regex_match(line, match, row)) fields.insert(match[1]);
  }
  return fields;
}

// The same names for what the command prints: nested objects as
// "parent.child", objects in arrays as "parent[].child".
void CollectFields(const nlohmann::json& value, const std::string& prefix,
                   std::set<std::string>& fields) {
  // Every object key is added and then descended into. An array adds nothing itself: only the
  // object elements inside it are descended into, with "[]" after the prefix. So an array of
  // numbers is listed only under its own key, and arrays nested directly in arrays are not
  // entered.
  if (value.is_object()) {
    for (const auto& [key, child] : value.items()) {
      const std::string name = prefix.empty() ? key : prefix + "." + key;
      fields.insert(name);
      CollectFields(child, name, fields);
    }
  } else if (value.is_array()) {
    for (const auto& element : value) {
      if (element.is_object()) CollectFields(element, prefix + "[]", fields);
    }
  }
}

// The second day run adds --place and --from-moonrise, because some fields appear only with those
// options.
TEST(Cli, JsonFieldsAreDocumented) {
  // Each command with the outputs that together print every field.
  const std::pair<const char*, std::vector<const char*>> outputs[] = {
      {"day",
       {"day --json '2000-01-06 18:14'",
        "day --json '2000-01-06 18:14' --place Москва --from-moonrise"}},
      {"month", {"month --json 2000-01"}},
      {"search", {"search --json --from 2006-01-10 --mode 1 --limit 2"}},
  };
  for (const auto& [command, runs] : outputs) {
    SCOPED_TRACE(command);
    std::set<std::string> printed;
    for (const char* arguments : runs) CollectFields(Json(RunCli("UTC", arguments)), "", printed);
    // "cells[].day" and the like, without the dotted form of the array itself.
    std::set<std::string> documented = DocumentedFields(command);
    ASSERT_FALSE(documented.empty());
    // The check runs both ways: a printed field missing from the document fails, and so does a
    // documented field that no run printed.
    for (const std::string& field : printed) {
      EXPECT_TRUE(documented.contains(field)) << field << " is printed but not in cli-json.md";
    }
    for (const std::string& field : documented) {
      EXPECT_TRUE(printed.contains(field)) << field << " is in cli-json.md but not printed";
    }
  }
}

// The completions offer every command and every option of each.
TEST(Cli, CompletionsKnowEveryOption) {
  const auto read = [](const std::string& name) {
    std::ifstream file(SELENAR_SOURCE_DIR "/data/completions/" + name);
    EXPECT_TRUE(file.good()) << name;
    return std::string{std::istreambuf_iterator<char>(file), {}};
  };
  const std::string bash = read("selenar-cli.bash"), zsh = read("_selenar-cli"),
                    fish = read("selenar-cli.fish");
  // The command table drives the check, so each command and option added to it must also appear in
  // all three completion files.
  for (const selenar::cli::Command& command : selenar::cli::Commands()) {
    const std::string name(command.syntax.name);
    for (const std::string* text : {&bash, &zsh, &fish}) {
      EXPECT_NE(text->find(name), std::string::npos) << name;
    }
    for (const selenar::cli::OptionSpec& option : command.syntax.options) {
      const std::string dashed = "--" + std::string(option.name);
      EXPECT_NE(bash.find(dashed), std::string::npos) << "bash: " << dashed;
      EXPECT_NE(zsh.find(dashed), std::string::npos) << "zsh: " << dashed;
      // In the fish file a long option is written as "-l NAME", not with two dashes, so it is
      // searched for in that form.
      EXPECT_NE(fish.find("-l " + std::string(option.name)), std::string::npos)
          << "fish: " << dashed;
    }
  }
}

}  // namespace
