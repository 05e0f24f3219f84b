#pragma once

#include <optional>
#include <vector>

#include "engine/geo_place.h"
#include "engine/serial_date.h"
#include "engine/time_zone.h"

namespace selenar {

// Moonrise and moonset: the Moon's upper limb crosses a horizon lowered by
// the standard refraction of 34', seen from the surface of the Earth (the
// Moon's parallax included). Positions come from the precise Moon.

struct HorizonCrossing {
  SerialDate instant;  // Universal Time
  bool rising = false;
};

// Every rise and set within [from, to) of Universal Time, ordered in time.
std::vector<HorizonCrossing> MoonHorizonCrossings(SerialDate from, SerialDate to,
                                                  const GeoPlace& place);

// The first moonrise and the first moonset of a local calendar date, in
// Universal Time; either may be absent (about once a month everywhere, and
// for days on end beyond the polar circles).
struct MoonRiseSet {
  std::optional<SerialDate> rise;
  std::optional<SerialDate> set;
};
MoonRiseSet MoonRiseSetOfDate(SerialDate localDate, const GeoPlace& place,
                              const TimeZone& zone = SystemZone());

}  // namespace selenar
