/*
 * Converts the phase series' dynamical-time instants to Universal Time by subtracting delta T, and
 * answers neighbouring-phase queries from them. PreciseLunationOf finds the lunation by stepping
 * from the original lunation number, and the other functions work from its number and new-moon
 * Julian Day. Every comparison is made against the moment plus half a second, so a phase less than
 * half a second after the moment counts as already reached.
 */
#include "engine/precise_phases.h"

#include "engine/delta_t.h"
#include "engine/julian_day.h"

namespace selenar {

namespace {

constexpr double kHalfSecond = 0.5 / 86400.0;

// For example, a new moon 0.3 s after the moment lies before this target and so counts as at or
// before the moment.
double Target(SerialDate universal) { return SerialToJulianDay(universal) + kHalfSecond; }

SerialDate PhaseSerial(int lunation, int phase) {
  return JulianDayToSerial(PrecisePhaseJulianDay(lunation, phase));
}

}  // namespace

double PrecisePhaseJulianDay(int lunation, int phase) {
  const double dynamical = PhaseJulianDay(lunation, phase);
  // Delta T is evaluated at the dynamical instant itself, not at the Universal Time result.
  return dynamical - DeltaTDays(dynamical);
}

Lunation PreciseLunationOf(SerialDate universal) {
  // Delta T moves a new moon by minutes, so the original lunation is at most
  // one away.
  int n = LunationNumber(universal);
  const double target = Target(universal);
  while (PrecisePhaseJulianDay(n, kNewMoon) > target) --n;
  while (PrecisePhaseJulianDay(n + 1, kNewMoon) <= target) ++n;
  // Both loops leave new moon n at or before the target and new moon n + 1 after it. The backward
  // loop runs first, so a start that is one too high is lowered before the forward check.
  return {n, PrecisePhaseJulianDay(n, kNewMoon)};
}

SerialDate PrecisePreviousNewMoon(SerialDate universal) {
  return JulianDayToSerial(PreciseLunationOf(universal).newMoonJulianDay);
}

SerialDate PreciseNextNewMoon(SerialDate universal) {
  return PhaseSerial(PreciseLunationOf(universal).number + 1, kNewMoon);
}

SerialDate PrecisePreviousFullMoon(SerialDate universal) {
  const int n = PreciseLunationOf(universal).number;
  const double target = Target(universal);
  // If lunation n's full moon is still after the target, the last one reached is that of lunation
  // n − 1.
  return PhaseSerial(PrecisePhaseJulianDay(n, kFullMoon) <= target ? n : n - 1, kFullMoon);
}

SerialDate PreciseNextFullMoon(SerialDate universal) {
  const int n = PreciseLunationOf(universal).number;
  const double target = Target(universal);
  // If lunation n's full moon has already been reached, the next one belongs to lunation n + 1.
  return PhaseSerial(PrecisePhaseJulianDay(n, kFullMoon) > target ? n : n + 1, kFullMoon);
}

double PreciseMoonAge(SerialDate universal) {
  // This can be slightly negative. A moment 0.2 s before a new moon already belongs to the new
  // lunation, so the age is about −0.2/86400 days.
  return SerialToJulianDay(universal) - PreciseLunationOf(universal).newMoonJulianDay;
}

DatePhase PrecisePhaseOfDate(SerialDate universal) {
  if (!IsPhaseDateValid(universal)) return {};
  // The first phase after the day before falls on the date exactly when the
  // date holds that phase.
  const SerialDate date = DateOnly(universal);
  const SerialDate dayBefore = universal.AddDays(-1);
  if (const SerialDate newMoon = PreciseNextNewMoon(dayBefore); DateOnly(newMoon) == date) {
    return {1, newMoon};
  }
  if (const SerialDate fullMoon = PreciseNextFullMoon(dayBefore); DateOnly(fullMoon) == date) {
    return {3, fullMoon};
  }
  const int n = PreciseLunationOf(universal).number;
  // Neither phase falls on the date, so the date gets code 4 past lunation n's full moon and 2
  // before it, with no instant.
  return {universal >= PhaseSerial(n, kFullMoon) ? 4 : 2, {}};
}

}  // namespace selenar
