/*
 * Computes the Moon's geocentric ecliptic and equatorial position and its distance from a
 * truncated periodic series in the arguments D, M, M′ and F. PreciseMoonEcliptic sums a table of
 * longitude and distance terms and a table of latitude terms, adds the planetary and flattening
 * corrections, and then adds nutation in longitude. PreciseMoonEquatorial rotates that result by
 * the true obliquity. The SerialDate entry points take Universal Time and add DeltaTDays to reach
 * TT before evaluating. PreciseMoonSign maps the resulting apparent longitude to a zodiac sign.
 */
#include "engine/precise_moon.h"

#include <array>
#include <cmath>

#include "engine/delta_t.h"
#include "engine/julian_day.h"
#include "engine/nutation.h"
#include "engine/zodiac.h"

namespace selenar {

namespace {

constexpr double kRadians = 3.14159265358979323846 / 180.0;

// Multiples of D, M, M', F and the coefficients of sine (longitude, 1e-6
// degree) and cosine (distance, metres).
struct LongitudeTerm {
  // Small signed multipliers; for example, {2, 0, -1, 0} stands for the argument 2D − M′.
  signed char d, m, mPrime, f;
  // The first coefficient, 6288774, stands for 6.288774°, which the division by 1e6 below
  // restores; distances are scaled from metres to km by dividing by 1000.
  int longitude, distance;
};

// A zero in one coefficient column makes a row count only toward the other sum; the last row adds
// to distance alone.
constexpr std::array<LongitudeTerm, 60> kLongitudeTerms{{
    {0, 0, 1, 0, 6288774, -20905355},
    {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},
    {0, 1, 0, 0, -185116, 48888},
    {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},
    {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},
    {0, 1, -1, 0, -40923, -129620},
    {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},
    {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},
    {4, 0, -1, 0, 10675, -34782},
    {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},
    {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},
    {1, 1, 0, 0, 4987, -16675},
    {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},
    {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},
    {2, 0, -1, 2, -2602, 0},
    {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},
    {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},
    {2, -2, -1, 0, 2048, -4950},
    {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},
    {4, -1, -1, 0, 1215, -3958},
    {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},
    {2, 1, 1, 0, -810, 2616},
    {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},
    {2, 2, -1, 0, -700, 2354},
    {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},
    {4, 0, 1, 0, 549, -1423},
    {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},
    {1, 0, -2, 0, -487, -1739},
    {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},
    {1, 1, 1, 0, 351, 0},
    {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},
    {2, -1, 2, 0, 327, 0},
    {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},
    {2, 0, 3, 0, 294, 0},
    {2, 0, -1, -2, 0, 8752},
}};

// Multiples of D, M, M', F and the coefficient of sine (latitude, 1e-6 degree).
struct LatitudeTerm {
  signed char d, m, mPrime, f;
  int latitude;
};

// Each row is applied as a sine only, with the same eccentricity scaling by its M multiple as the
// longitude rows.
constexpr std::array<LatitudeTerm, 60> kLatitudeTerms{{
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602},  {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},   {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565},  {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410},  {0, 1, 0, -1, -1344},  {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},    {0, 0, 1, -3, 777},    {4, 0, -2, 1, 671},
    {2, 0, 0, -3, 607},    {2, 0, 2, -1, 596},    {2, -1, 1, -1, 491},   {2, 0, -2, 1, -451},
    {0, 0, 3, -1, 439},    {2, 0, 2, 1, 422},     {2, 0, -3, -1, 421},   {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351},    {4, 0, 0, 1, 331},     {2, -1, 1, 1, 315},    {2, -2, 0, -1, 302},
    {0, 0, 1, 3, -283},    {2, 1, 1, -1, -229},   {1, 1, 0, -1, 223},    {1, 1, 0, 1, 223},
    {0, 1, -2, -1, -220},  {2, 1, -1, -1, -220},  {1, 0, 1, 1, -185},    {2, -1, -2, -1, 181},
    {0, 1, 2, 1, -177},    {4, 0, -2, -1, 176},   {4, -1, -1, -1, 166},  {1, 0, 1, -1, -164},
    {4, 0, 1, -1, 132},    {1, 0, -1, -1, -119},  {4, -1, 0, -1, 115},   {2, -2, 0, 1, 107},
}};

// fmod keeps the sign of its argument, so negative remainders are shifted up; -30 becomes 330.
// Reducing large angles such as 481267.88·t also keeps the later sines accurate.
double Reduced(double degrees) {
  const double r = std::fmod(degrees, 360.0);
  return r < 0.0 ? r + 360.0 : r;
}

// The Sun's anomaly terms shrink with the eccentricity of the Earth's orbit.
double EccentricityFactor(int m, double e) {
  // A multiple of M with magnitude 1 scales by e, and any magnitude of 2 or more scales by e
  // squared.
  const int k = m < 0 ? -m : m;
  return k == 0 ? 1.0 : k == 1 ? e : e * e;
}

}  // namespace

MoonEcliptic PreciseMoonEcliptic(double julianDayTT) {
  const double t = CenturiesFromJ2000(julianDayTT);
  const double t2 = t * t;
  const double t3 = t2 * t;
  const double t4 = t3 * t;
  // L′, D, M, M′ and F are each polynomials in t reduced to [0, 360) before they are combined.
  const double lPrime =
      Reduced(218.3164477 + 481267.88123421 * t - 0.0015786 * t2 + t3 / 538841.0 - t4 / 65194000.0);
  const double d =
      Reduced(297.8501921 + 445267.1114034 * t - 0.0018819 * t2 + t3 / 545868.0 - t4 / 113065000.0);
  const double m = Reduced(357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000.0);
  const double mPrime =
      Reduced(134.9633964 + 477198.8675055 * t + 0.0087414 * t2 + t3 / 69699.0 - t4 / 14712000.0);
  const double f =
      Reduced(93.2720950 + 483202.0175233 * t - 0.0036539 * t2 - t3 / 3526000.0 + t4 / 863310000.0);
  // A1, A2 and A3 feed only the additive corrections after the two loops.
  const double a1 = Reduced(119.75 + 131.849 * t);
  const double a2 = Reduced(53.09 + 479264.290 * t);
  const double a3 = Reduced(313.45 + 481266.484 * t);
  // e shrinks slowly with time; at t = 1 it is 0.9974766.
  const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;

  double sumL = 0.0;
  double sumR = 0.0;
  for (const LongitudeTerm& term : kLongitudeTerms) {
    const double argument =
        (term.d * d + term.m * m + term.mPrime * mPrime + term.f * f) * kRadians;
    const double factor = EccentricityFactor(term.m, e);
    sumL += term.longitude * factor * std::sin(argument);
    // Distance takes the cosine of the same argument with the same factor, so a single pass fills
    // both sums.
    sumR += term.distance * factor * std::cos(argument);
  }
  double sumB = 0.0;
  for (const LatitudeTerm& term : kLatitudeTerms) {
    const double argument =
        (term.d * d + term.m * m + term.mPrime * mPrime + term.f * f) * kRadians;
    sumB += term.latitude * EccentricityFactor(term.m, e) * std::sin(argument);
  }
  // Venus, Jupiter and the flattening of the Earth.
  sumL += 3958.0 * std::sin(a1 * kRadians) + 1962.0 * std::sin((lPrime - f) * kRadians) +
          318.0 * std::sin(a2 * kRadians);
  sumB += -2235.0 * std::sin(lPrime * kRadians) + 382.0 * std::sin(a3 * kRadians) +
          175.0 * std::sin((a1 - f) * kRadians) + 175.0 * std::sin((a1 + f) * kRadians) +
          127.0 * std::sin((lPrime - mPrime) * kRadians) -
          115.0 * std::sin((lPrime + mPrime) * kRadians);

  MoonEcliptic moon;
  // geometricLongitude leaves out nutation, and longitude below adds it, giving the apparent value
  // used for signs and equatorial coordinates.
  moon.geometricLongitude = Reduced(lPrime + sumL / 1e6);
  moon.longitude = Reduced(moon.geometricLongitude + NutationAt(t).longitude);
  moon.latitude = sumB / 1e6;
  // sumR is in metres, so it is divided by 1000 before being added to the mean distance in km.
  moon.distanceKm = 385000.56 + sumR / 1000.0;
  return moon;
}

MoonEquatorial PreciseMoonEquatorial(double julianDayTT) {
  const MoonEcliptic ecliptic = PreciseMoonEcliptic(julianDayTT);
  const double t = CenturiesFromJ2000(julianDayTT);
  // The true obliquity is used because the longitude being rotated already includes nutation.
  const double epsilon = (MeanObliquity(t) + NutationAt(t).obliquity) * kRadians;
  const double lambda = ecliptic.longitude * kRadians;
  const double beta = ecliptic.latitude * kRadians;
  MoonEquatorial moon;
  // atan2 keeps the quadrant, and Reduced moves its (-180°, 180°] result into [0°, 360°).
  moon.rightAscension =
      Reduced(std::atan2(std::sin(lambda) * std::cos(epsilon) - std::tan(beta) * std::sin(epsilon),
                         std::cos(lambda)) /
              kRadians);
  // asin confines the declination to ±90°.
  moon.declination = std::asin(std::sin(beta) * std::cos(epsilon) +
                               std::cos(beta) * std::sin(epsilon) * std::sin(lambda)) /
                     kRadians;
  moon.distanceKm = ecliptic.distanceKm;
  return moon;
}

double PreciseMoonLongitude(SerialDate universal) {
  const double jd = SerialToJulianDay(universal);
  // The series expects TT, so ΔT in days is added to the UT Julian day first.
  return PreciseMoonEcliptic(jd + DeltaTDays(jd)).longitude;
}

int PreciseMoonSign(SerialDate universal) {
  return SignOfLongitude(PreciseMoonLongitude(universal));
}

}  // namespace selenar
