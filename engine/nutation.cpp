/*
 * Computes nutation in longitude and obliquity from four periodic terms, and the mean obliquity of
 * the ecliptic, all in degrees. CenturiesFromJ2000 supplies the time argument that both of the
 * others expect.
 */
#include "engine/nutation.h"

#include <cmath>

namespace selenar {

namespace {

constexpr double kRadians = 3.14159265358979323846 / 180.0;
constexpr double kArcsecond = 1.0 / 3600.0;

}  // namespace

// J2000.0 is Julian day 2451545.0 and a Julian century is 36525 days, so Julian day 2488070 gives
// 1.0.
double CenturiesFromJ2000(double julianDayTT) { return (julianDayTT - 2451545.0) / 36525.0; }

Nutation NutationAt(double t) {
  // Longitudes of the Moon's ascending node, the Sun and the Moon.
  const double omega = (125.04452 - 1934.136261 * t) * kRadians;
  const double sun = (280.4665 + 36000.7698 * t) * kRadians;
  const double moon = (218.3165 + 481267.8813 * t) * kRadians;
  Nutation n;
  n.longitude = (-17.20 * std::sin(omega) - 1.32 * std::sin(2 * sun) - 0.23 * std::sin(2 * moon) +
                 0.21 * std::sin(2 * omega)) *
                kArcsecond;
  n.obliquity = (9.20 * std::cos(omega) + 0.57 * std::cos(2 * sun) + 0.10 * std::cos(2 * moon) -
                 0.09 * std::cos(2 * omega)) *
                kArcsecond;
  return n;
}

double MeanObliquity(double t) {
  // Arcseconds beyond 23°26′ in nested form; at t = 0 this gives 23°26′21.448″.
  const double seconds = 21.448 - t * (46.8150 + t * (0.00059 - t * 0.001813));
  return 23.0 + 26.0 / 60.0 + seconds * kArcsecond;
}

}  // namespace selenar
