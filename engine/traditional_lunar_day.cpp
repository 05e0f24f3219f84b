#include "engine/traditional_lunar_day.h"

#include <algorithm>

#include "engine/julian_day.h"
#include "engine/lunar_phases.h"
#include "engine/moon_rise_set.h"
#include "engine/precise_phases.h"

namespace selenar {

TraditionalLunation TraditionalLunationOf(SerialDate universal, const GeoPlace& place,
                                          NewMoonModel model) {
  const bool precise = model == NewMoonModel::Precise;
  const Lunation lunation = precise ? PreciseLunationOf(universal) : LunationOf(universal);
  const double endJD = precise ? PrecisePhaseJulianDay(lunation.number + 1, kNewMoon)
                               : PhaseJulianDay(lunation.number + 1, kNewMoon);
  TraditionalLunation days;
  const SerialDate start = JulianDayToSerial(lunation.newMoonJulianDay);
  days.starts.push_back(start);
  days.end = JulianDayToSerial(endJD);
  for (const HorizonCrossing& c : MoonHorizonCrossings(start, days.end, place)) {
    if (c.rising && c.instant > start) days.starts.push_back(c.instant);
  }
  return days;
}

LunarDaySpan DayOfLunation(const TraditionalLunation& lunation, SerialDate universal) {
  const auto& starts = lunation.starts;
  if (starts.empty() || universal < starts.front() || !(universal < lunation.end)) return {};
  // The first start after t; the day holding t begins just before it.
  const auto next = std::upper_bound(starts.begin(), starts.end(), universal);
  const auto index = static_cast<int>(next - starts.begin());
  return {index, starts[index - 1], next == starts.end() ? lunation.end : *next};
}

LunarDaySpan TraditionalLunarDay(SerialDate universal, const GeoPlace& place, NewMoonModel model) {
  const TraditionalLunation lunation = TraditionalLunationOf(universal, place, model);
  const LunarDaySpan day = DayOfLunation(lunation, universal);
  if (day.number > 0) return day;
  // Within half a second before a new moon the lunation search already
  // counts the new one: that moment is day 1.
  return {1, lunation.starts.front(),
          lunation.starts.size() > 1 ? lunation.starts[1] : lunation.end};
}

}  // namespace selenar
