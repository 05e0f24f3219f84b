#pragma once

#include <vector>

#include "engine/serial_date.h"

namespace selenar {

// The instants at which the values the window shows change, within a span
// [from, to) of Universal Time, ordered in time. All moments are Universal Time.

// A new moon (kNewMoon) or a full moon (kFullMoon).
struct PhaseEvent {
  SerialDate instant;
  int phase = 0;
};
// `precise` takes the precise phase instants instead of the original ones.
std::vector<PhaseEvent> PhasesBetween(SerialDate from, SerialDate to, bool precise = false);

// Lunar day `number` runs from `start` to `end`: day 1 starts at the new
// moon, each next one 24 hours later, and the last one of a lunation ends at
// the next new moon.
struct LunarDaySpan {
  int number = 0;
  SerialDate start;
  SerialDate end;
};
// Every lunar day under way in the span, the ones cut by its ends included.
std::vector<LunarDaySpan> LunarDaysBetween(SerialDate from, SerialDate to, bool precise = false);

// The Moon enters `sign` at `instant`, a whole minute, since its longitude
// is taken to the minute: one second earlier the previous sign holds.
struct SignEntry {
  SerialDate instant;
  int sign = 0;
};
std::vector<SignEntry> SignEntriesBetween(SerialDate from, SerialDate to);

}  // namespace selenar
