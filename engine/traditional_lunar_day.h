#pragma once

#include <vector>

#include "engine/geo_place.h"
#include "engine/lunar_events.h"
#include "engine/serial_date.h"

namespace selenar {

// Lunar days counted from moonrise at a place: day 1 runs from the new moon
// to the first moonrise after it, day N from the (N-1)-th moonrise to the
// next one or to the next new moon, whichever comes first. A lunation so has
// 29 or 30 days (fewer where the Moon stays up or down for days), and some
// are short. A day holds its start and not its end.

// The new moons bounding the count: the original series, or the precise one.
enum class NewMoonModel { Original, Precise };

// The starts of every day of one lunation (the first is its new moon) and the
// lunation's end, all Universal Time.
struct TraditionalLunation {
  std::vector<SerialDate> starts;
  SerialDate end;
};
TraditionalLunation TraditionalLunationOf(SerialDate universal, const GeoPlace& place,
                                          NewMoonModel model = NewMoonModel::Original);

// The day of the lunation that holds t; t outside the lunation gives day 0.
LunarDaySpan DayOfLunation(const TraditionalLunation& lunation, SerialDate universal);

LunarDaySpan TraditionalLunarDay(SerialDate universal, const GeoPlace& place,
                                 NewMoonModel model = NewMoonModel::Original);

// Every traditional lunar day under way in [from, to) of Universal Time, the
// ones cut by its ends included, ordered in time.
std::vector<LunarDaySpan> TraditionalLunarDaysBetween(SerialDate from, SerialDate to,
                                                      const GeoPlace& place,
                                                      NewMoonModel model = NewMoonModel::Original);

}  // namespace selenar
