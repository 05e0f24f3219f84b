/*
 * Implements the day command. It parses at most one moment, computes the engine's DayValues for it
 * and prints them as Russian text or as one JSON object. With the rise-set option or any Moon
 * option, it also resolves a place, computes that local date's moonrise and moonset, and appends a
 * place part to either output. PinnedZone makes the engine read the parsed local moment at the
 * offset of the instant it was given as, so an explicit offset in a repeated hour is kept.
 */
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/moon_options.h"
#include "cli/zone_name.h"
#include "engine/coordinate_text.h"
#include "engine/date_text.h"
#include "engine/day_values.h"
#include "engine/lunar_phases.h"
#include "engine/moon_rise_set.h"
#include "engine/time_zone.h"
#include "engine/word_tables.h"

namespace selenar::cli {

const CommandSpec kDaySpec{
    .name = "day",
    .operands = "[MOMENT]",
    .summary = "the Moon's state at a local moment (default: now)",
    .description =
        "The Moon's state at a local moment: lunar day, phase, visible share, sign,\n"
        "course, element and the neighbouring new and full moons.\n"
        "MOMENT is YYYY-MM-DD, \"YYYY-MM-DD HH:MM[:SS]\" or YYYY-MM-DDTHH:MM[:SS], with\n"
        "an optional Z or UTC offset (2026-03-29T02:30+03:00), or now, today, tomorrow,\n"
        "yesterday; from 1900-01-01 to 2100-12-31. Without MOMENT, now.\n"
        "With --rise-set or any option of the place or the Moon model, it also prints\n"
        "the place, the date's moonrise and moonset there, and when the lunar day\n"
        "began and ends. The place is by default the main city of the time zone.\n",
    .options = WithMoonOptions({{"rise-set", 0, {}, "the place's part for the default place"}}),
};

namespace {

constexpr int kJsonFormat = 1;

// The system zone, except that the one local moment read from the command
// line maps to the instant it was given as, even in a repeated hour.
class PinnedZone final : public TimeZone {
 public:
  // The offset is taken once, from the parsed instant. OffsetAtLocal returns it only for that
  // exact local moment and asks the system zone for every other.
  explicit PinnedZone(const Moment& moment)
      : local_(moment.local), offset_(SystemZone().OffsetAtUniversal(moment.universal)) {}
  int OffsetAtUniversal(SerialDate universal) const override {
    return SystemZone().OffsetAtUniversal(universal);
  }
  int OffsetAtLocal(SerialDate local) const override {
    return local == local_ ? offset_ : SystemZone().OffsetAtLocal(local);
  }

 private:
  SerialDate local_;
  int offset_;
};

// Lines as "\n", whatever the engine joins them with.
std::string UnixLines(std::string text) {
  // Every '\r' is erased, so "\r\n" becomes "\n" and a lone '\r' simply disappears. The search
  // resumes at the same index because erasing shifts the rest left.
  for (auto at = text.find('\r'); at != std::string::npos; at = text.find('\r', at)) {
    text.erase(at, 1);
  }
  return text;
}

std::string OneLine(std::string text) {
  text = UnixLines(std::move(text));
  // Each newline left by UnixLines becomes a space, so a multi-line phase text fits on the single
  // "Фаза: " line.
  for (char& c : text) c = c == '\n' ? ' ' : c;
  return text;
}

// Float values keep six decimals, not the noise of their conversion to double.
double Rounded(double value) { return std::round(value * 1e6) / 1e6; }

double Degrees(double angle) {
  const double reduced = std::fmod(angle, 360.0);
  const double positive = reduced < 0 ? reduced + 360.0 : reduced;
  // fmod keeps the angle's sign, so -30 becomes 330. A tiny negative such as -1e-17 plus 360.0
  // rounds to exactly 360.0, which maps to 0 so the result stays in [0, 360).
  return positive >= 360.0 ? 0.0 : positive;
}

nlohmann::json DayJson(const DayValues& v) {
  // The percent comes from the rounded fraction, so the two fields agree: a share of 37.26 gives
  // 0.3726 and 37.
  const double fraction = Rounded(v.visibleShare / 100.0);
  const SerialDate ut = v.momentUT;
  // The neighbouring new and full moons are searched here from the UT moment and written as local
  // ISO times with their offset.
  return {
      {"format", kJsonFormat},
      {"moment", LocalIsoText(ut)},
      {"moment_ut", UtcIsoText(ut)},
      {"time_zone", TimeZoneName()},
      {"moon_age", v.moonAge},
      {"lunar_day", static_cast<int>(v.lunarDay)},
      {"phase_angle", Rounded(Degrees(v.phaseAngle))},
      {"visible_fraction", fraction},
      {"visible_percent", static_cast<int>(std::lround(fraction * 100.0))},
      {"longitude", Degrees(v.longitude)},
      {"sign", v.sign},
      {"sign_name", SignName(v.sign)},
      {"sign_position", v.signPosition},
      {"course_code", v.courseCode},
      {"course_text", v.courseText},
      {"element_code", v.elementCode},
      {"element_text", v.elementText},
      {"phase_code", v.phaseCode},
      {"phase_text", UnixLines(v.phaseText)},
      {"previous_new_moon", LocalIsoText(PreviousNewMoon(ut))},
      {"next_new_moon", LocalIsoText(NextNewMoon(ut))},
      {"previous_full_moon", LocalIsoText(PreviousFullMoon(ut))},
      {"next_full_moon", LocalIsoText(NextFullMoon(ut))},
      {"day_keys",
       {{"lunar_day", v.keys.md},
        {"sign", v.keys.Zod},
        {"phase", v.keys.Faz},
        {"element", v.keys.Qual},
        {"course", v.keys.Vn}}},
      {"tooltip", UnixLines(v.tooltip)},
  };
}

// The place's part: the local date's moonrise and moonset (absent on days
// without them, in Universal Time) and the lunar day's span.
struct PlaceValues {
  Place place;
  MoonOptions options;
  MoonRiseSet riseSet;
};

// A local moment as its instant with the offset then: the lunar day's
// bounds come as local times.
std::string LocalMomentIsoText(SerialDate local) { return LocalIsoText(LocalToUniversal(local)); }

void AddPlaceJson(nlohmann::json& json, const DayValues& v, const PlaceValues& p) {
  // An absent rise or set becomes JSON null, so both keys appear on every day.
  const auto moment = [](const std::optional<SerialDate>& universal) {
    return universal ? nlohmann::json(LocalIsoText(*universal)) : nlohmann::json(nullptr);
  };
  json["place"] = {{"name", p.place.name},
                   {"latitude", p.place.geo.latitude},
                   {"longitude", p.place.geo.longitude}};
  json["precise"] = p.options.precise;
  json["from_moonrise"] = p.options.fromMoonrise;
  json["moonrise"] = moment(p.riseSet.rise);
  json["moonset"] = moment(p.riseSet.set);
  // The lunar day's bounds are local moments, so they are first converted to instants by
  // LocalMomentIsoText.
  json["lunar_day_start"] = LocalMomentIsoText(v.lunarDayStart);
  json["lunar_day_end"] = LocalMomentIsoText(v.lunarDayEnd);
}

std::string PlaceText(const DayValues& v, const PlaceValues& p) {
  const auto moment = [](const std::optional<SerialDate>& universal) {
    return universal ? GeneralDateText(UniversalToLocal(*universal)) : std::string("нет");
  };
  const std::string coordinates = CoordinateText(p.place.geo);
  // When the place's name equals its coordinate text, it is printed once instead of twice.
  const std::string where =
      p.place.name == coordinates ? coordinates : p.place.name + " (" + coordinates + ")";
  // A missing rise or set reads "нет". The bracket tells whether the lunar day counts from
  // moonrise or from the new moon.
  return "Место: " + where + "\n" + "Восход Луны: " + moment(p.riseSet.rise) + "\n" +
         "Заход Луны: " + moment(p.riseSet.set) + "\n" + "Лунный день " +
         std::to_string(static_cast<int>(v.lunarDay)) + ": с " + GeneralDateText(v.lunarDayStart) +
         " до " + GeneralDateText(v.lunarDayEnd) +
         (p.options.fromMoonrise ? " (от восхода Луны)" : " (от новолуния)") + "\n";
}

std::string DayText(const DayValues& v) {
  std::string text;
  const auto line = [&text](const std::string& label, const std::string& value) {
    text += label + value + "\n";
  };
  // The offset east is the local instant minus the UT instant, times 1440, rounded to whole
  // minutes. A difference of 0.125 gives 180 and "UTC+03:00".
  const int east = int(std::lround((v.moment.Instant() - v.momentUT.Instant()) * 1440.0));
  line("Момент: ", GeneralDateText(v.moment) + " (UT " + GeneralDateText(v.momentUT) + ")");
  line("Часовой пояс: ", TimeZoneName() + " (UTC" + UtcOffsetText(east) + ")");
  line("Лунный день: ", std::to_string(static_cast<int>(v.lunarDay)));
  line("Фаза: ", OneLine(v.phaseText));
  line("", v.visibilityText);
  line("Луна: ", v.signPosition + " " + ZodiacSymbolText(ZodiacSymbolCode(v.sign)));
  // The course line is dropped when the engine gives no course text, while the element line is
  // always written.
  if (!v.courseText.empty()) line("", v.courseText);
  line("", v.elementText);
  line("Предыдущее новолуние: ", GeneralDateText(v.previousNewMoon));
  line("Следующее новолуние: ", GeneralDateText(v.nextNewMoon));
  line("Предыдущее полнолуние: ", GeneralDateText(v.previousFullMoon));
  line("Следующее полнолуние: ", GeneralDateText(v.nextFullMoon));
  return text;
}

}  // namespace

std::string DayCommand(const CommandLine& line) {
  // Anything beyond one operand is refused, quoting the second word.
  if (line.operands.size() > 1) {
    throw UsageError("day takes one MOMENT, not " + Quoted(line.operands[1]) + " (see day --help)");
  }
  // The input is checked before the time zone is loaded.
  const Moment moment = ParseInstant(line.operands.empty() ? "now" : line.operands[0]);
  // Without any of these options the output is exactly the original one.
  const bool withPlace = line.Has("rise-set") || HasMoonOptions(line);
  // Without the place part no place is resolved, and MoonOptionsOf gets a default Place.
  const Place place = withPlace ? PlaceOfOptions(line) : Place{};
  const MoonOptions options = MoonOptionsOf(line, place);
  const DayValues values = ComputeDayValues(moment.local, PinnedZone(moment), options);
  // dump() writes compact JSON on one line, ended here by a newline.
  if (!withPlace) return line.json ? DayJson(values).dump() + "\n" : DayText(values);
  // Moonrise and moonset are those of the local date of values.moment, at the place's coordinates.
  const PlaceValues placeValues{place, options, MoonRiseSetOfDate(values.moment, place.geo)};
  if (line.json) {
    nlohmann::json json = DayJson(values);
    AddPlaceJson(json, values, placeValues);
    return json.dump() + "\n";
  }
  return DayText(values) + PlaceText(values, placeValues);
}

}  // namespace selenar::cli
