/*
 * Implements the ics command. ReadSpan turns the local --from and --to dates into Universal Time
 * bounds. CollectEvents asks the engine for phases, lunar days, sign entries and, on request,
 * moonrises and moonsets in that span, then sorts them by start. Calendar writes the sorted events
 * as one iCalendar document, with every property passed through FoldedLine. IcsCommand returns
 * that text for standard output, or hands it to ReplaceFile when --output names a file.
 */
#include <algorithm>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/icalendar.h"
#include "cli/moon_options.h"
#include "cli/replace_file.h"
#include "engine/lunar_events.h"
#include "engine/lunar_phases.h"
#include "engine/moon_rise_set.h"
#include "engine/precise_sign_entries.h"
#include "engine/time_zone.h"
#include "engine/traditional_lunar_day.h"
#include "engine/word_tables.h"

namespace selenar::cli {

const CommandSpec kIcsSpec{
    .name = "ics",
    .operands = "",
    .summary = "phases, lunar days and sign entries as an iCalendar file",
    .description =
        "An iCalendar file (RFC 5545) for calendar programs, from the start of the first\n"
        "date to the end of the last (local dates; at most ten years within\n"
        "1900-01-01 .. 2100-12-31). Phases, lunar days and sign entries when no kind\n"
        "is named; moonrise and moonset only with --moonrise. The lunar days follow\n"
        "--from-moonrise, the phases, signs and new moons --precise.\n"
        "DATE is YYYY-MM-DD, today, tomorrow or yesterday.\n",
    .options = WithMoonOptions({
        {"from", 'f', "DATE", "the first date (required)"},
        {"to", 't', "DATE", "the last date (required)"},
        {"phases", 'p', {}, "new and full moons"},
        {"lunar-days", 'l', {}, "the lunar days, each from its start to the next one's"},
        {"signs", 's', {}, "the Moon's entries into the signs"},
        {"moonrise", 0, {}, "moonrise and moonset at the place"},
        {"output", 'o', "FILE",
         "write FILE (replaced only when complete) instead of standard output; - is stdout"},
    }),
    .json = false,
};

namespace {

// The last date must fall before the same calendar date this many years after the first.
constexpr int kMaxYears = 10;

// One calendar entry. The kind tag joins the start time to form the UID, summary becomes SUMMARY
// and category becomes CATEGORIES.
struct Event {
  SerialDate start;
  SerialDate end;  // equal to start for an event at an instant
  const char* kind;
  std::string summary;
  const char* category;
};

// Universal Time bounds handed to every engine query; to is the local midnight after the last
// date.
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
  // Equal dates are accepted and give a one-day span.
  if (last < first) throw UsageError("--to " + Quoted(line.Option("to")) + " is before --from");
  const CalendarFields f = first.Fields();
  const int limitYear = f.year + kMaxYears;
  // A valid first date lacks its counterpart ten years on only when it is 29 February and the
  // target year is not a leap year; 1 March is then the limit. From 2024-02-29 the limit is
  // 2034-03-01, so 2034-02-28 is still accepted.
  const SerialDate limit = IsValidDate(limitYear, f.month, f.day)
                               ? SerialDate::FromFields(limitYear, f.month, f.day)
                               : SerialDate::FromFields(limitYear, 3, 1);  // from 29 February
  // For example, from 2000-01-01 the date 2009-12-31 is accepted and 2010-01-01 is refused.
  if (last >= limit) {
    throw UsageError("at most ten years in one file, not " + Quoted(line.Option("from")) + " .. " +
                     Quoted(line.Option("to")));
  }
  // Adding a day to the last date makes the span end at the following local midnight, so the whole
  // last day is covered.
  return {LocalToUniversal(first), LocalToUniversal(last.AddDays(1))};
}

std::vector<Event> CollectEvents(const CommandLine& line, const Span& span) {
  // Naming no kind gives phases, lunar days and signs. --moonrise also counts as naming a kind, so
  // --moonrise alone gives only rises and sets.
  const bool all =
      !line.Has("phases") && !line.Has("lunar-days") && !line.Has("signs") && !line.Has("moonrise");
  // A place is looked up only for moonrise or when some moon option is given; otherwise a default
  // Place is used and the place list is not read.
  const bool withPlace = line.Has("moonrise") || HasMoonOptions(line);
  const Place place = withPlace ? PlaceOfOptions(line) : Place{};
  const MoonOptions options = MoonOptionsOf(line, place);
  std::vector<Event> events;
  if (all || line.Has("phases")) {
    for (const PhaseEvent& phase : PhasesBetween(span.from, span.to, options.precise)) {
      // Any phase other than kNewMoon is written as a full moon.
      const bool isNew = phase.phase == kNewMoon;
      events.push_back({phase.instant, phase.instant, isNew ? "new-moon" : "full-moon",
                        isNew ? "Новолуние" : "Полнолуние", "Фазы Луны"});
    }
  }
  if (all || line.Has("lunar-days")) {
    // The model is used only by the count from moonrise; the plain count takes the precise flag
    // directly.
    const NewMoonModel model = options.precise ? NewMoonModel::Precise : NewMoonModel::Original;
    const std::vector<LunarDaySpan> days =
        options.fromMoonrise ? TraditionalLunarDaysBetween(span.from, span.to, place.geo, model)
                             : LunarDaysBetween(span.from, span.to, options.precise);
    for (const LunarDaySpan& day : days) {
      // Lunar days are the only events here whose end differs from their start.
      events.push_back({day.start, day.end, "lunar-day",
                        "Лунный день " + std::to_string(day.number), "Лунные дни"});
    }
  }
  if (all || line.Has("signs")) {
    const std::vector<SignEntry> entries = options.precise
                                               ? PreciseSignEntriesBetween(span.from, span.to)
                                               : SignEntriesBetween(span.from, span.to);
    for (const SignEntry& entry : entries) {
      events.push_back({entry.instant, entry.instant, "sign-entry",
                        "Луна входит в знак " + std::string(SignGenitiveName(entry.sign)),
                        "Знаки Зодиака"});
    }
  }
  if (line.Has("moonrise")) {
    for (const HorizonCrossing& crossing : MoonHorizonCrossings(span.from, span.to, place.geo)) {
      events.push_back({crossing.instant, crossing.instant,
                        crossing.rising ? "moonrise" : "moonset",
                        (crossing.rising ? "Восход Луны, " : "Заход Луны, ") + place.name,
                        "Восход и заход Луны"});
    }
  }
  // The stable sort keeps the collection order among events at the same second: phases, lunar
  // days, signs, then rises and sets.
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.start < b.start; });
  return events;
}

std::string Calendar(const std::vector<Event>& events) {
  // One DTSTAMP, the moment of writing, is shared by every event.
  const std::string stamp = UtcDateTimeText(UniversalNow());
  std::string text;
  // Each property becomes its own folded line ending in CR LF. TEXT values are escaped by the
  // caller before they get here.
  const auto line = [&text](std::string_view name, std::string_view value) {
    text += FoldedLine(std::string(name) + ":" + std::string(value));
  };
  line("BEGIN", "VCALENDAR");
  line("VERSION", "2.0");
  line("PRODID", "-//Selenar//Лунный календарь//RU");
  line("CALSCALE", "GREGORIAN");
  line("X-WR-CALNAME", EscapeText("Лунный календарь Selenar"));
  for (const Event& event : events) {
    const std::string start = UtcDateTimeText(event.start);
    const std::string end = UtcDateTimeText(event.end);
    line("BEGIN", "VEVENT");
    // The same kind at the same start second always yields the same UID, so a file made again for
    // overlapping dates repeats the UIDs of events it shares.
    line("UID", std::string(event.kind) + "-" + start + "@selenar");
    line("DTSTAMP", stamp);
    line("DTSTART", start);
    // An instant ends where it starts, so calendars show a point, not an hour.
    line("DTEND", end);
    line("SUMMARY", EscapeText(event.summary));
    line("CATEGORIES", EscapeText(event.category));
    // Lunar days span whole days; none of these events makes the user busy.
    line("TRANSP", "TRANSPARENT");
    line("END", "VEVENT");
  }
  line("END", "VCALENDAR");
  return text;
}

}  // namespace

std::string IcsCommand(const CommandLine& line) {
  if (!line.operands.empty()) throw UsageError("unexpected word " + Quoted(line.operands[0]));
  // An empty -o value is refused rather than taken as a file name.
  if (line.Has("output") && line.Option("output").empty()) {
    throw UsageError("-o needs a file name (or - for standard output)");
  }
  const std::string text = Calendar(CollectEvents(line, ReadSpan(line)));
  const std::string output = line.Option("output", "-");
  // With - or no --output, the text is returned for main to print. After writing a file an empty
  // string is returned, so nothing goes to standard output.
  if (output == "-") return text;
  ReplaceFile(output, text);
  return {};
}

}  // namespace selenar::cli
