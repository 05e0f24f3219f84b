/*
 * Greenwich sidereal time in degrees from a Julian Day of Universal Time. The mean value comes
 * from a polynomial in days and centuries since JD 2451545.0, and the apparent value adds the
 * equation of the equinoxes.
 */
#include "engine/sidereal_time.h"

#include <cmath>

namespace selenar {

double MeanSiderealTime(double julianDayUT) {
  const double d = julianDayUT - 2451545.0;
  const double t = d / 36525.0;
  const double theta = 280.46061837 + 360.98564736629 * d + t * t * (0.000387933 - t / 38710000.0);
  const double reduced = std::fmod(theta, 360.0);
  // fmod keeps the sign of theta, so a negative result is moved up by 360. For example, −10 gives
  // 350.
  return reduced < 0.0 ? reduced + 360.0 : reduced;
}

double ApparentSiderealTime(double julianDayUT, double nutationLongitude, double trueObliquity) {
  const double theta = MeanSiderealTime(julianDayUT) +
                       nutationLongitude * std::cos(trueObliquity * 3.14159265358979323846 / 180.0);
  const double reduced = std::fmod(theta, 360.0);
  return reduced < 0.0 ? reduced + 360.0 : reduced;
}

}  // namespace selenar
