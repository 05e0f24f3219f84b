#include "engine/lunar_events.h"

#include <algorithm>
#include <cmath>

#include "engine/julian_day.h"
#include "engine/lunar_phases.h"
#include "engine/precise_phases.h"
#include "engine/zodiac.h"

namespace selenar {

namespace {

constexpr double kMinutesPerDay = 1440.0;
// The Moon moves at most about 15 degrees a day, so a sign (30 degrees) is
// never crossed twice within six hours.
constexpr long long kSignScanStep = 6 * 60;

SerialDate AtMinute(long long minute) { return SerialDate::FromInstant(minute / kMinutesPerDay); }

int SignAtMinute(long long minute) { return MoonSign(AtMinute(minute)); }

// The lunations whose new moons can bound an event of the span.
struct LunationRange {
  int first = 0;
  int last = 0;
};
LunationRange LunationsAround(SerialDate from, SerialDate to) {
  return {LunationNumber(from) - 1, LunationNumber(to) + 1};
}

using PhaseSeries = double (*)(int lunation, int phase);
PhaseSeries SeriesOf(bool precise) { return precise ? PrecisePhaseJulianDay : PhaseJulianDay; }

}  // namespace

std::vector<PhaseEvent> PhasesBetween(SerialDate from, SerialDate to, bool precise) {
  const PhaseSeries series = SeriesOf(precise);
  std::vector<PhaseEvent> events;
  const LunationRange lunations = LunationsAround(from, to);
  for (int n = lunations.first; n <= lunations.last; ++n) {
    for (const int phase : {kNewMoon, kFullMoon}) {
      const SerialDate instant = JulianDayToSerial(series(n, phase));
      if (instant >= from && instant < to) events.push_back({instant, phase});
    }
  }
  return events;
}

std::vector<LunarDaySpan> LunarDaysBetween(SerialDate from, SerialDate to, bool precise) {
  const PhaseSeries series = SeriesOf(precise);
  std::vector<LunarDaySpan> days;
  const LunationRange lunations = LunationsAround(from, to);
  double newMoon = series(lunations.first, kNewMoon);
  for (int n = lunations.first; n <= lunations.last; ++n) {
    const double nextNewMoon = series(n + 1, kNewMoon);
    for (int k = 0; newMoon + k < nextNewMoon; ++k) {
      const SerialDate start = JulianDayToSerial(newMoon + k);
      const SerialDate end = JulianDayToSerial(std::min(newMoon + k + 1, nextNewMoon));
      if (end > from && start < to) days.push_back({k + 1, start, end});
    }
    newMoon = nextNewMoon;
  }
  return days;
}

std::vector<SignEntry> SignEntriesBetween(SerialDate from, SerialDate to) {
  // Entries fall on whole minutes; these are the first and one past the last
  // minute of the span.
  const auto first = static_cast<long long>(std::ceil(from.Instant() * kMinutesPerDay));
  const auto end = static_cast<long long>(std::ceil(to.Instant() * kMinutesPerDay));
  std::vector<SignEntry> entries;
  long long before = first - 1;
  int sign = SignAtMinute(before);
  while (before < end - 1) {
    long long after = std::min(before + kSignScanStep, end - 1);
    const int next = SignAtMinute(after);
    if (next != sign) {
      // The longitude only grows: bisect down to the first minute in the new sign.
      while (after - before > 1) {
        const long long middle = before + (after - before) / 2;
        if (SignAtMinute(middle) == sign) {
          before = middle;
        } else {
          after = middle;
        }
      }
      entries.push_back({AtMinute(after), next});
      sign = next;
    }
    before = after;
  }
  return entries;
}

}  // namespace selenar
