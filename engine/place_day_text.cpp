/*
 * Builds the Russian text that the window shows about a place at the selected moment: a moonrise
 * and moonset line, the start of the lunar day when it is counted from moonrise, and a tooltip
 * with both lunar-day counts. Rise and set come from MoonRiseSetOfDate in Universal Time and are
 * turned into local time here before formatting. The count from the new moon comes from the Moon's
 * age, precise or not, and the moonrise count comes from TraditionalLunarDay under the matching
 * new-moon model.
 */
#include "engine/place_day_text.h"

#include <cstdio>

#include "engine/coordinate_text.h"
#include "engine/date_text.h"
#include "engine/julian_day.h"
#include "engine/lunar_day.h"
#include "engine/moon_age.h"
#include "engine/moon_rise_set.h"
#include "engine/precise_phases.h"
#include "engine/traditional_lunar_day.h"

namespace selenar {

namespace {

std::string TimeText(SerialDate local) {
  const CalendarFields f = local.Fields();
  char text[16];
  // Minutes are zero-padded but hours are not, giving 9:05 or 11:36.
  std::snprintf(text, sizeof text, "%d:%02d", f.hour, f.minute);
  return text;
}

std::string ShortMomentText(SerialDate local) {
  const CalendarFields f = local.Fields();
  char text[32];
  // Day and month are padded to two digits, as in "05.03 9:05".
  std::snprintf(text, sizeof text, "%02d.%02d %d:%02d", f.day, f.month, f.hour, f.minute);
  return text;
}

// A place typed in by hand is named by its coordinates: they show once.
std::string PlaceText(const Place& place) {
  const std::string coordinates = CoordinateText(place.geo);
  // An empty name also falls back to the coordinates alone.
  if (place.name.empty() || place.name == coordinates) return coordinates;
  return place.name + " (" + coordinates + ")";
}

struct LocalRiseSet {
  std::optional<SerialDate> rise;
  std::optional<SerialDate> set;
};

LocalRiseSet LocalRiseSetOf(SerialDate localDate, const GeoPlace& place, const TimeZone& zone) {
  const MoonRiseSet riseSet = MoonRiseSetOfDate(localDate, place, zone);
  const auto local = [&](const std::optional<SerialDate>& t) {
    // Each present instant is converted on its own, so an absent rise or set stays absent.
    return t ? std::optional(UniversalToLocal(*t, zone)) : std::nullopt;
  };
  return {local(riseSet.rise), local(riseSet.set)};
}

std::string RiseSetText(const LocalRiseSet& riseSet) {
  return (riseSet.rise ? "Восход " + TimeText(*riseSet.rise) : std::string("Восхода нет")) + " · " +
         (riseSet.set ? "заход " + TimeText(*riseSet.set) : std::string("захода нет"));
}

}  // namespace

std::string RiseSetText(SerialDate localDate, const GeoPlace& place, const TimeZone& zone) {
  return RiseSetText(LocalRiseSetOf(localDate, place, zone));
}

PlaceDayText PlaceDayTextOf(const DayValues& values, const Place& place, bool fromMoonrise,
                            bool precise, const TimeZone& zone) {
  PlaceDayText text;
  const LocalRiseSet riseSet = LocalRiseSetOf(values.moment, place.geo, zone);
  const std::optional<SerialDate> rise = riseSet.rise, set = riseSet.set;
  text.riseSet = RiseSetText(riseSet);

  // Both counts, whichever one the window follows.
  const SerialDate ut = values.momentUT;
  const double age = precise ? PreciseMoonAge(ut) : MoonAge(ut);
  // Both computations use the same age value, so the day number and its start below stay
  // consistent.
  const int fromNewMoon = static_cast<int>(LunarDayNumber(age));
  // Day n from the new moon is taken to begin n - 1 whole days after it: going back age days
  // reaches the new moon, then going forward fromNewMoon - 1 days. With age 3.4 and day 4, the
  // start is 0.4 days before ut.
  const SerialDate newMoonStart =
      UniversalToLocal(JulianDayToSerial(SerialToJulianDay(ut) - age + fromNewMoon - 1), zone);
  const LunarDaySpan traditional =
      TraditionalLunarDay(ut, place.geo, precise ? NewMoonModel::Precise : NewMoonModel::Original);
  const SerialDate traditionalStart = UniversalToLocal(traditional.start, zone);
  // dayStart stays empty when the window counts lunar days from the new moon.
  if (fromMoonrise) text.dayStart = "с " + ShortMomentText(traditionalStart);

  const auto moment = [](const std::optional<SerialDate>& t) {
    // An absent rise or set reads "нет" in the tooltip, rather than being left out.
    return t ? GeneralDateText(*t) : std::string("нет");
  };
  text.tooltip = "От новолуния: " + std::to_string(fromNewMoon) + "-й, с " +
                 ShortMomentText(newMoonStart) + "\n" +
                 "От восхода Луны: " + std::to_string(traditional.number) + "-й, с " +
                 ShortMomentText(traditionalStart) + "\n" + "Восход Луны: " + moment(rise) + "\n" +
                 "Заход Луны: " + moment(set) + "\n" + "Место: " + PlaceText(place);
  return text;
}

}  // namespace selenar
