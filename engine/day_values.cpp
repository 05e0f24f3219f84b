/*
 * Builds the DayValues for one local moment. It converts the moment to Universal Time and computes
 * every value from that instant, with the original or the precise Moon model as options.precise
 * chooses. It then converts the instants it finds back to local time. Fields are filled in order
 * of their sources: lunar day and visibility from the moon age, sign, course and element from the
 * longitude, and the keys and tooltip last, from fields already set.
 */
#include "engine/day_values.h"

#include <algorithm>

#include "engine/julian_day.h"
#include "engine/lunar_day.h"
#include "engine/lunar_phases.h"
#include "engine/moon_age.h"
#include "engine/precise_moon.h"
#include "engine/precise_phases.h"
#include "engine/traditional_lunar_day.h"
#include "engine/zodiac.h"

namespace selenar {

namespace {

constexpr const char* kLineBreak = "\r\n";

// The lunar day is truncated to a whole number for the first line.
std::string TooltipText(const DayValues& v) {
  std::string text = std::to_string(static_cast<int>(v.lunarDay)) + " л/д" + kLineBreak +
                     "Видимость " + std::to_string(v.visiblePercent) + "%" + kLineBreak +
                     v.signPosition + kLineBreak + v.elementText;
  // An empty course leaves four lines.
  if (!v.courseText.empty()) text += kLineBreak + v.courseText;
  return text;
}

}  // namespace

DayValues ComputeDayValues(SerialDate localMoment, const TimeZone& zone,
                           const MoonOptions& options) {
  const bool precise = options.precise;
  DayValues v;
  v.moment = localMoment;
  v.momentUT = LocalToUniversal(localMoment, zone);
  const SerialDate ut = v.momentUT;

  v.moonAge = precise ? PreciseMoonAge(ut) : MoonAge(ut);
  // Only provisional when counting from moonrise, since that branch overwrites it.
  v.lunarDay = LunarDayNumber(v.moonAge);
  // Computed once, because it both caps the last lunar day and fills v.nextNewMoon.
  const SerialDate nextNewMoon = precise ? PreciseNextNewMoon(ut) : NextNewMoon(ut);
  if (options.fromMoonrise) {
    const LunarDaySpan day = TraditionalLunarDay(
        ut, options.place, precise ? NewMoonModel::Precise : NewMoonModel::Original);
    v.lunarDay = day.number;
    v.lunarDayStart = UniversalToLocal(day.start, zone);
    v.lunarDayEnd = UniversalToLocal(day.end, zone);
  } else {
    // Whole days from the new moon; the last one ends at the next new moon.
    const double newMoon = SerialToJulianDay(ut) - v.moonAge;
    // Day n runs from n - 1 to n days after the new moon, in Julian Days of UT. Day 3, for
    // example, spans two to three days after it.
    v.lunarDayStart = UniversalToLocal(JulianDayToSerial(newMoon + v.lunarDay - 1), zone);
    // std::min cuts the last day of a lunation at the next new moon, so its end never passes it.
    v.lunarDayEnd =
        UniversalToLocal(std::min(JulianDayToSerial(newMoon + v.lunarDay), nextNewMoon), zone);
  }
  // These follow the age, so they use the precise model whenever the age did.
  v.phaseAngle = PhaseAngleOfAge(v.moonAge);
  v.visibleShare = VisibleShareOfAge(v.moonAge);
  v.visiblePercent = VisiblePercent(v.visibleShare);
  v.visibilityText = "Видимость Луны: " + std::to_string(v.visiblePercent) + " %";

  v.longitude = precise ? PreciseMoonLongitude(ut) : MoonLongitude(ut);
  v.sign = SignOfLongitude(v.longitude);
  v.signPosition = SignPositionTextOfLongitude(v.longitude);
  const MoonCourseInfo course = MoonCourse(v.sign);
  v.courseCode = course.code;
  v.courseText = std::string(course.word);
  v.elementCode = ElementCode(v.sign);
  v.elementText = ElementDayText(v.sign);

  const DatePhase phase = precise ? PrecisePhaseOfDate(ut) : PhaseOfDate(ut);
  v.phaseCode = phase.code;
  v.phaseText = PhaseText(phase, zone);
  v.previousNewMoon =
      UniversalToLocal(precise ? PrecisePreviousNewMoon(ut) : PreviousNewMoon(ut), zone);
  v.nextNewMoon = UniversalToLocal(nextNewMoon, zone);
  v.previousFullMoon =
      UniversalToLocal(precise ? PrecisePreviousFullMoon(ut) : PreviousFullMoon(ut), zone);
  v.nextFullMoon = UniversalToLocal(precise ? PreciseNextFullMoon(ut) : NextFullMoon(ut), zone);

  // The double lunar day truncates to a whole number in the keys.
  v.keys = {static_cast<std::int16_t>(v.lunarDay), static_cast<std::int16_t>(v.sign),
            static_cast<std::int16_t>(v.phaseCode), static_cast<std::int16_t>(v.elementCode),
            static_cast<std::int16_t>(v.courseCode)};
  // Set last, because it reads the lunar day, percent, sign position, element and course already
  // stored in v.
  v.tooltip = TooltipText(v);
  return v;
}

}  // namespace selenar
