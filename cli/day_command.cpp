#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/moon_options.h"
#include "engine/coordinate_text.h"
#include "engine/date_text.h"
#include "engine/day_values.h"
#include "engine/moon_rise_set.h"
#include "engine/word_tables.h"

namespace selenar::cli {

namespace {

constexpr const char* kHelp =
    "usage: selenar-cli day MOMENT [--json]\n"
    "The Moon's state at a local moment (TZ honoured).\n"
    "MOMENT is YYYY-MM-DD, \"YYYY-MM-DD HH:MM[:SS]\", YYYY-MM-DDTHH:MM[:SS] or now,\n"
    "from 1900-01-01 to 2100-12-31.\n"
    "With any of the options below (or --rise-set alone, for the default place)\n"
    "it also prints the place, the date's moonrise and moonset there, and when\n"
    "the lunar day began and ends.\n";

std::string OneLine(std::string text) {
  for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n")) {
    text.replace(at, 2, " ");
  }
  return text;
}

nlohmann::json DayJson(const DayValues& v) {
  return {
      {"moment", IsoText(v.moment)},
      {"moment_ut", IsoText(v.momentUT)},
      {"moon_age", v.moonAge},
      {"lunar_day", static_cast<int>(v.lunarDay)},
      {"phase_angle", v.phaseAngle},
      {"visible_share", v.visibleShare},
      {"visible_percent", v.visiblePercent},
      {"longitude", v.longitude},
      {"sign", v.sign},
      {"sign_position", v.signPosition},
      {"course", v.courseCode},
      {"course_text", v.courseText},
      {"element", v.elementCode},
      {"element_text", v.elementText},
      {"phase_code", v.phaseCode},
      {"phase_text", v.phaseText},
      {"previous_new_moon", IsoText(v.previousNewMoon)},
      {"next_new_moon", IsoText(v.nextNewMoon)},
      {"previous_full_moon", IsoText(v.previousFullMoon)},
      {"next_full_moon", IsoText(v.nextFullMoon)},
      {"day_keys",
       {{"md", v.keys.md},
        {"Zod", v.keys.Zod},
        {"Faz", v.keys.Faz},
        {"Qual", v.keys.Qual},
        {"Vn", v.keys.Vn}}},
      {"tooltip", v.tooltip},
  };
}

// The place's part of the output: moonrise and moonset of the local date
// (absent on days without them) and the lunar day's span.
struct PlaceValues {
  Place place;
  MoonOptions options;
  std::optional<SerialDate> moonrise;  // local
  std::optional<SerialDate> moonset;
};

PlaceValues ComputePlaceValues(const DayValues& v, const Place& place, const MoonOptions& options) {
  const TimeZone& zone = SystemZone();
  const MoonRiseSet riseSet = MoonRiseSetOfDate(v.moment, place.geo, zone);
  PlaceValues p{place, options, {}, {}};
  if (riseSet.rise) p.moonrise = UniversalToLocal(*riseSet.rise, zone);
  if (riseSet.set) p.moonset = UniversalToLocal(*riseSet.set, zone);
  return p;
}

// A local moment with its offset from Universal Time: "2026-12-12T14:31:05+03:00".
std::string OffsetIsoText(SerialDate local) {
  const SerialDate universal = LocalToUniversal(local);
  const long minutes = std::lround((local.Instant() - universal.Instant()) * 1440);
  char offset[32];
  std::snprintf(offset, sizeof offset, "%c%02ld:%02ld", minutes < 0 ? '-' : '+',
                std::labs(minutes) / 60, std::labs(minutes) % 60);
  return IsoText(local) + offset;
}

void AddPlaceJson(nlohmann::json& json, const DayValues& v, const PlaceValues& p) {
  const auto moment = [](const std::optional<SerialDate>& t) {
    return t ? nlohmann::json(OffsetIsoText(*t)) : nlohmann::json(nullptr);
  };
  json["place"] = {{"name", p.place.name},
                   {"latitude", p.place.geo.latitude},
                   {"longitude", p.place.geo.longitude}};
  json["precise"] = p.options.precise;
  json["from_moonrise"] = p.options.fromMoonrise;
  json["moonrise"] = moment(p.moonrise);
  json["moonset"] = moment(p.moonset);
  json["lunar_day_start"] = OffsetIsoText(v.lunarDayStart);
  json["lunar_day_end"] = OffsetIsoText(v.lunarDayEnd);
}

std::string PlaceText(const DayValues& v, const PlaceValues& p) {
  const auto moment = [](const std::optional<SerialDate>& t) {
    return t ? GeneralDateText(*t) : std::string("нет");
  };
  return "Место: " + p.place.name + " (" + CoordinateText(p.place.geo) + ")\n" +
         "Восход Луны: " + moment(p.moonrise) + "\n" + "Заход Луны: " + moment(p.moonset) + "\n" +
         "Лунный день " + std::to_string(static_cast<int>(v.lunarDay)) + ": с " +
         GeneralDateText(v.lunarDayStart) + " до " + GeneralDateText(v.lunarDayEnd) +
         (p.options.fromMoonrise ? " (от восхода Луны)" : " (от новолуния)") + "\n";
}

std::string DayText(const DayValues& v) {
  std::string text;
  const auto line = [&text](const std::string& label, const std::string& value) {
    text += label + value + "\n";
  };
  line("Момент: ", GeneralDateText(v.moment) + " (UT " + GeneralDateText(v.momentUT) + ")");
  line("Лунный день: ", std::to_string(static_cast<int>(v.lunarDay)));
  line("Фаза: ", OneLine(v.phaseText));
  line("", v.visibilityText);
  line("Луна: ", v.signPosition + " " + ZodiacSymbolText(ZodiacSymbolCode(v.sign)));
  if (!v.courseText.empty()) line("", v.courseText);
  line("", v.elementText);
  line("Предыдущее новолуние: ", GeneralDateText(v.previousNewMoon));
  line("Следующее новолуние: ", GeneralDateText(v.nextNewMoon));
  line("Предыдущее полнолуние: ", GeneralDateText(v.previousFullMoon));
  line("Следующее полнолуние: ", GeneralDateText(v.nextFullMoon));
  return text;
}

}  // namespace

std::string DayCommand(const std::vector<std::string>& words) {
  std::vector<std::string_view> flags = kMoonFlagOptions;
  flags.push_back("rise-set");
  const CommandLine line = SplitCommandLine(words, kMoonValuedOptions, flags);
  if (line.help)
    return std::string(kHelp) + kMoonOptionsHelp +
           "  --rise-set       the place's part for the default place\n";
  if (line.positional.size() != 1) throw UsageError("day takes one MOMENT (see day --help)");
  // The input is checked before the time zone is loaded.
  const SerialDate moment = ParseMoment(line.positional[0]);
  // Without any of these options the output is exactly the original one.
  const bool withPlace = !line.options.empty();
  const Place place = withPlace ? PlaceOfOptions(line) : Place{};
  const MoonOptions options = MoonOptionsOf(line, place);
  const DayValues values = ComputeDayValues(moment, SystemZone(), options);
  if (!withPlace) return line.json ? DayJson(values).dump() + "\n" : DayText(values);
  const PlaceValues placeValues = ComputePlaceValues(values, place, options);
  if (line.json) {
    nlohmann::json json = DayJson(values);
    AddPlaceJson(json, values, placeValues);
    return json.dump() + "\n";
  }
  return DayText(values) + PlaceText(values, placeValues);
}

}  // namespace selenar::cli
