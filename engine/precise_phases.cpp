#include "engine/precise_phases.h"

#include "engine/delta_t.h"
#include "engine/julian_day.h"

namespace selenar {

namespace {

constexpr double kHalfSecond = 0.5 / 86400.0;

double Target(SerialDate universal) { return SerialToJulianDay(universal) + kHalfSecond; }

SerialDate PhaseSerial(int lunation, int phase) {
  return JulianDayToSerial(PrecisePhaseJulianDay(lunation, phase));
}

}  // namespace

double PrecisePhaseJulianDay(int lunation, int phase) {
  const double dynamical = PhaseJulianDay(lunation, phase);
  return dynamical - DeltaTDays(dynamical);
}

Lunation PreciseLunationOf(SerialDate universal) {
  // Delta T moves a new moon by minutes, so the original lunation is at most
  // one away.
  int n = LunationNumber(universal);
  const double target = Target(universal);
  while (PrecisePhaseJulianDay(n, kNewMoon) > target) --n;
  while (PrecisePhaseJulianDay(n + 1, kNewMoon) <= target) ++n;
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
  return PhaseSerial(PrecisePhaseJulianDay(n, kFullMoon) <= target ? n : n - 1, kFullMoon);
}

SerialDate PreciseNextFullMoon(SerialDate universal) {
  const int n = PreciseLunationOf(universal).number;
  const double target = Target(universal);
  return PhaseSerial(PrecisePhaseJulianDay(n, kFullMoon) > target ? n : n + 1, kFullMoon);
}

double PreciseMoonAge(SerialDate universal) {
  return SerialToJulianDay(universal) - PreciseLunationOf(universal).newMoonJulianDay;
}

}  // namespace selenar
