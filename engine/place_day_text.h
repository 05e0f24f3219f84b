#pragma once

#include <string>

#include "engine/day_values.h"
#include "engine/default_place.h"
#include "engine/time_zone.h"

namespace selenar {

// What the window shows of the place for the selected moment.
struct PlaceDayText {
  // "Восход 11:36 · заход 18:46", "Восхода нет · заход 18:46": the local
  // date's moonrise and moonset, for a line under the lunar day.
  std::string riseSet;
  // "с 12.12 11:36" when the lunar day is counted from moonrise, else "".
  std::string dayStart;
  // The whole story for the lunar day's tooltip: both counts, rise, set, place.
  std::string tooltip;
};

// "Восход 11:36 · заход 18:46" of a local calendar date at a place.
std::string RiseSetText(SerialDate localDate, const GeoPlace& place,
                        const TimeZone& zone = SystemZone());

PlaceDayText PlaceDayTextOf(const DayValues& values, const Place& place, bool fromMoonrise,
                            bool precise, const TimeZone& zone = SystemZone());

}  // namespace selenar
