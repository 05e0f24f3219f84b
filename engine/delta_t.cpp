/*
 * Estimates TT minus UT from a decimal year. Between 1860 and 2150 it uses piecewise polynomials,
 * each in years from its own reference year, and outside that range a parabola in centuries from
 * 1820. DeltaTDays turns a Julian Day into such a year and the seconds into days.
 */
#include "engine/delta_t.h"

namespace selenar {

namespace {

double LongTerm(double year) {
  // At 2100, u = 2.8, so the result is -20 + 32 × 7.84 = 230.88 s.
  const double u = (year - 1820.0) / 100.0;
  return -20.0 + 32.0 * u * u;
}

}  // namespace

double DeltaTSeconds(double y) {
  if (y < 1860.0 || y >= 2150.0) return LongTerm(y);
  if (y < 1900.0) {
    const double t = y - 1860.0;
    return 7.62 +
           t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174.0))));
  }
  if (y < 1920.0) {
    const double t = y - 1900.0;
    return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
  }
  if (y < 1941.0) {
    const double t = y - 1920.0;
    return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
  }
  if (y < 1961.0) {
    // This span is measured from 1950, the middle of its range, not its start.
    const double t = y - 1950.0;
    return 29.07 + t * (0.407 + t * (-1.0 / 233.0 + t / 2547.0));
  }
  if (y < 1986.0) {
    const double t = y - 1975.0;
    return 45.45 + t * (1.067 + t * (-1.0 / 260.0 - t / 718.0));
  }
  if (y < 2005.0) {
    const double t = y - 2000.0;
    return 63.86 +
           t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
  }
  if (y < 2050.0) {
    const double t = y - 2000.0;
    return 62.92 + t * (0.32217 + t * 0.005589);
  }
  // The linear correction is zero at 2150, so this joins the parabola there. At 2100 it gives
  // 230.88 − 0.5628 × 50 = 202.74 s.
  return LongTerm(y) - 0.5628 * (2150.0 - y);
}

double DeltaTDays(double julianDayUT) {
  // 1 January 2000 00:00 is year 2000.0 to within a day, which is plenty here.
  const double year = 2000.0 + (julianDayUT - 2451544.5) / 365.2425;
  // At JD 2451544.5 the year is 2000.0, which gives 63.86 s, or about 0.000739 days.
  return DeltaTSeconds(year) / 86400.0;
}

}  // namespace selenar
