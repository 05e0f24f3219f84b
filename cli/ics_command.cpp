#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/icalendar.h"
#include "engine/lunar_events.h"
#include "engine/lunar_phases.h"
#include "engine/time_zone.h"
#include "engine/word_tables.h"

namespace selenar::cli {

namespace {

constexpr const char* kHelp =
    "usage: selenar-cli ics --from YYYY-MM-DD --to YYYY-MM-DD [--phases] [--lunar-days]\n"
    "                       [--signs] [-o FILE]\n"
    "An iCalendar file (RFC 5545) for calendar programs, from the start of the first\n"
    "date to the end of the last (local dates, TZ honoured; at most ten years within\n"
    "1900-01-01 .. 2100-12-31):\n"
    "  --phases      new and full moons\n"
    "  --lunar-days  the lunar days, each from its start to the next one's\n"
    "  --signs       the Moon's entries into the signs\n"
    "All three when none is named. The file goes to standard output without -o.\n";

constexpr int kMaxYears = 10;

struct Event {
  SerialDate start;
  SerialDate end;  // equal to start for an event at an instant
  const char* kind;
  std::string summary;
  const char* category;
};

struct Span {
  SerialDate from;  // Universal Time
  SerialDate to;
};

// From 00:00 of the first date to 00:00 after the last, local time.
Span ReadSpan(const CommandLine& line) {
  if (!line.Has("from") || !line.Has("to")) {
    throw UsageError("ics needs --from YYYY-MM-DD and --to YYYY-MM-DD (see ics --help)");
  }
  const SerialDate first = ParseDate(line.Option("from"));
  const SerialDate last = ParseDate(line.Option("to"));
  if (last < first) throw UsageError("--to " + Quoted(line.Option("to")) + " is before --from");
  const CalendarFields f = first.Fields();
  const int limitYear = f.year + kMaxYears;
  const SerialDate limit = IsValidDate(limitYear, f.month, f.day)
                               ? SerialDate::FromFields(limitYear, f.month, f.day)
                               : SerialDate::FromFields(limitYear, 3, 1);  // from 29 February
  if (last >= limit) {
    throw UsageError("at most ten years in one file, not " + Quoted(line.Option("from")) + " .. " +
                     Quoted(line.Option("to")));
  }
  return {LocalToUniversal(first), LocalToUniversal(last.AddDays(1))};
}

std::vector<Event> CollectEvents(const CommandLine& line, const Span& span) {
  const bool all = !line.Has("phases") && !line.Has("lunar-days") && !line.Has("signs");
  std::vector<Event> events;
  if (all || line.Has("phases")) {
    for (const PhaseEvent& phase : PhasesBetween(span.from, span.to)) {
      const bool isNew = phase.phase == kNewMoon;
      events.push_back({phase.instant, phase.instant, isNew ? "new-moon" : "full-moon",
                        isNew ? "Новолуние" : "Полнолуние", "Фазы Луны"});
    }
  }
  if (all || line.Has("lunar-days")) {
    for (const LunarDaySpan& day : LunarDaysBetween(span.from, span.to)) {
      events.push_back({day.start, day.end, "lunar-day",
                        "Лунный день " + std::to_string(day.number), "Лунные дни"});
    }
  }
  if (all || line.Has("signs")) {
    for (const SignEntry& entry : SignEntriesBetween(span.from, span.to)) {
      events.push_back({entry.instant, entry.instant, "sign-entry",
                        "Луна входит в знак " + std::string(SignName(entry.sign)),
                        "Знаки Зодиака"});
    }
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.start < b.start; });
  return events;
}

std::string Calendar(const std::vector<Event>& events) {
  const std::string stamp = UtcDateTimeText(UniversalNow());
  std::string text;
  const auto line = [&text](std::string_view name, std::string_view value) {
    text += FoldedLine(std::string(name) + ":" + std::string(value));
  };
  line("BEGIN", "VCALENDAR");
  line("VERSION", "2.0");
  line("PRODID", "-//Selenar//Лунный календарь//RU");
  line("CALSCALE", "GREGORIAN");
  for (const Event& event : events) {
    const std::string start = UtcDateTimeText(event.start);
    const std::string end = UtcDateTimeText(event.end);
    line("BEGIN", "VEVENT");
    line("UID", std::string(event.kind) + "-" + start + "@selenar");
    line("DTSTAMP", stamp);
    line("DTSTART", start);
    // An event at an instant has no DTEND: an end must come after the start.
    if (end != start) line("DTEND", end);
    line("SUMMARY", EscapeText(event.summary));
    line("CATEGORIES", EscapeText(event.category));
    // Lunar days span whole days; none of these events makes the user busy.
    line("TRANSP", "TRANSPARENT");
    line("END", "VEVENT");
  }
  line("END", "VCALENDAR");
  return text;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file << text << std::flush;
  if (!file) throw OutputError("cannot write " + Quoted(path) + ": " + std::strerror(errno));
}

}  // namespace

std::string IcsCommand(const std::vector<std::string>& words) {
  const CommandLine line =
      SplitCommandLine(words, {"from", "to", "output"}, {"phases", "lunar-days", "signs"});
  if (line.help) return kHelp;
  if (!line.positional.empty()) throw UsageError("unexpected word " + Quoted(line.positional[0]));
  if (line.json) throw UsageError("ics writes iCalendar, not JSON");
  if (line.Has("output") && line.Option("output").empty()) {
    throw UsageError("-o needs a file name");
  }
  const std::string text = Calendar(CollectEvents(line, ReadSpan(line)));
  if (!line.Has("output")) return text;
  WriteFile(line.Option("output"), text);
  return {};
}

}  // namespace selenar::cli
