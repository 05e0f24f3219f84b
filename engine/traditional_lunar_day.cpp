/*
 * Builds the moonrise-counted lunar days of one lunation. The lunation's new moon and the next
 * one, both taken from the chosen series, bound a list of day starts: the new moon first, then
 * each moonrise after it. DayOfLunation finds a moment in that list by binary search,
 * TraditionalLunarDay combines the two steps for one moment, and TraditionalLunarDaysBetween walks
 * lunation by lunation across a range.
 */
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
  // The end comes from the same series as the start, so both bounds of the lunation follow one
  // model.
  const double endJD = precise ? PrecisePhaseJulianDay(lunation.number + 1, kNewMoon)
                               : PhaseJulianDay(lunation.number + 1, kNewMoon);
  TraditionalLunation days;
  const SerialDate start = JulianDayToSerial(lunation.newMoonJulianDay);
  days.starts.push_back(start);
  days.end = JulianDayToSerial(endJD);
  for (const HorizonCrossing& c : MoonHorizonCrossings(start, days.end, place)) {
    // A rising is kept only if it is strictly after the new moon; one at the new moon itself would
    // repeat the first start and make a day of zero length.
    if (c.rising && c.instant > start) days.starts.push_back(c.instant);
  }
  return days;
}

LunarDaySpan DayOfLunation(const TraditionalLunation& lunation, SerialDate universal) {
  const auto& starts = lunation.starts;
  // These cases give the empty span, day 0. The negated comparison also treats a NaN moment as
  // outside the lunation. The binary search below needs the starts in time order.
  if (starts.empty() || universal < starts.front() || !(universal < lunation.end)) return {};
  // The first start after t; the day holding t begins just before it.
  const auto next = std::upper_bound(starts.begin(), starts.end(), universal);
  const auto index = static_cast<int>(next - starts.begin());
  // Because t is at or after starts[0], upper_bound skips at least one start, so index is at least
  // 1 and equals the day number. For example, with starts s0, s1, s2 and t between s1 and s2, next
  // points at s2, so the result is day 2 from s1 to s2.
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

std::vector<LunarDaySpan> TraditionalLunarDaysBetween(SerialDate from, SerialDate to,
                                                      const GeoPlace& place, NewMoonModel model) {
  std::vector<LunarDaySpan> days;
  for (SerialDate t = from; t < to;) {
    const TraditionalLunation lunation = TraditionalLunationOf(t, place, model);
    const auto& starts = lunation.starts;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      const SerialDate end = i + 1 < starts.size() ? starts[i + 1] : lunation.end;
      // Keeps only the days that overlap [from, to): those ending after from and starting before
      // to.
      if (end > from && starts[i] < to) days.push_back({int(i) + 1, starts[i], end});
    }
    // A minute into the next lunation, clear of the half second its search allows.
    const SerialDate next = lunation.end.AddMinutes(1);
    // Stops if next does not move past t, for example when the lunation end is NaN, so the loop
    // cannot repeat forever.
    if (!(t < next)) break;
    t = next;
  }
  return days;
}

}  // namespace selenar
