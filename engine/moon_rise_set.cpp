#include "engine/moon_rise_set.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/delta_t.h"
#include "engine/julian_day.h"
#include "engine/nutation.h"
#include "engine/precise_moon.h"
#include "engine/sidereal_time.h"

namespace selenar {

namespace {

constexpr double kRadians = 3.14159265358979323846 / 180.0;
constexpr double kEarthRadiusKm = 6378.14;
// Ratio of the Moon's radius to the Earth's equatorial radius.
constexpr double kMoonRadiusRatio = 0.272481;
constexpr double kHorizonDip = 34.0 / 60.0;
// Samples of the limb height every half hour: the Moon's height changes
// direction at most once in that time except within minutes of grazing the
// horizon, which the parabola test below catches.
constexpr double kSampleStep = 1.0 / 48.0;
constexpr double kSiderealRate = 360.98564736629;  // degrees a day
constexpr double kRootTolerance = 1e-7;            // days, under 0.01 s
// The longest span one interpolated track serves: longer spans share the
// costly exact positions among more days.
constexpr double kSpanDays = 2.0;

// The Moon over one span of at most two days: exact positions at five
// evenly spaced nodes and polynomial interpolation between them (the Moon's
// coordinates bend on scales of weeks, so the interpolation is good to
// a tenth of an arcsecond).
class MoonTrack {
 public:
  MoonTrack(double firstJD, double lastJD, const GeoPlace& place) : first_(firstJD) {
    step_ = (lastJD - firstJD) / 4.0;
    for (int i = 0; i < 5; ++i) {
      const double jd = firstJD + i * step_;
      const MoonEquatorial moon = PreciseMoonEquatorial(jd + DeltaTDays(jd));
      double ra = moon.rightAscension;
      if (i > 0) {
        while (ra - ra_[i - 1] > 180.0) ra -= 360.0;
        while (ra - ra_[i - 1] < -180.0) ra += 360.0;
      }
      ra_[i] = ra;
      dec_[i] = moon.declination;
      distance_[i] = moon.distanceKm;
    }
    ra_ = Differences(ra_);
    dec_ = Differences(dec_);
    distance_ = Differences(distance_);
    const double middle = firstJD + 2 * step_;
    const double t = CenturiesFromJ2000(middle + DeltaTDays(middle));
    const Nutation nutation = NutationAt(t);
    // Sidereal time runs evenly over two days to well under a millisecond of time.
    sidereal_ =
        ApparentSiderealTime(firstJD, nutation.longitude, MeanObliquity(t) + nutation.obliquity) +
        place.longitude;

    const double phi = place.latitude * kRadians;
    sinPhi_ = std::sin(phi);
    cosPhi_ = std::cos(phi);
    // Geocentric place on the reference ellipsoid, at sea level.
    const double u = std::atan(0.99664719 * std::tan(phi));
    rhoSin_ = 0.99664719 * std::sin(u);
    rhoCos_ = std::cos(u);
  }

  // Height of the upper limb above the lowered horizon, degrees.
  double LimbHeight(double jd) const {
    const double x = (jd - first_) / step_;
    const double ra = Interpolate(ra_, x) * kRadians;
    const double dec = Interpolate(dec_, x) * kRadians;
    const double sinParallax = kEarthRadiusKm / Interpolate(distance_, x);
    const double hourAngle = (sidereal_ + kSiderealRate * (jd - first_)) * kRadians - ra;
    // The Moon's direction from the observer, in the hour-angle frame.
    const double a = std::cos(dec) * std::sin(hourAngle);
    const double b = std::cos(dec) * std::cos(hourAngle) - rhoCos_ * sinParallax;
    const double c = std::sin(dec) - rhoSin_ * sinParallax;
    const double q = std::sqrt(a * a + b * b + c * c);
    const double altitude = std::asin((sinPhi_ * c + cosPhi_ * b) / q);
    const double semidiameter = std::asin(kMoonRadiusRatio * sinParallax / q);
    return (altitude + semidiameter) / kRadians + kHorizonDip;
  }

 private:
  // Newton's forward differences of the five nodes, for nested evaluation.
  static std::array<double, 5> Differences(std::array<double, 5> y) {
    for (int order = 1; order < 5; ++order) {
      for (int i = 4; i >= order; --i) y[i] -= y[i - 1];
    }
    return {y[0], y[1], y[2] / 2, y[3] / 6, y[4] / 24};
  }

  static double Interpolate(const std::array<double, 5>& d, double x) {
    return d[0] + x * (d[1] + (x - 1) * (d[2] + (x - 2) * (d[3] + (x - 3) * d[4])));
  }

  double first_;
  double step_;
  std::array<double, 5> ra_{};
  std::array<double, 5> dec_{};
  std::array<double, 5> distance_{};
  double sidereal_ = 0.0;
  double sinPhi_ = 0.0, cosPhi_ = 1.0, rhoSin_ = 0.0, rhoCos_ = 1.0;
};

// The root of the limb height between a and b, where it changes sign
// (regula falsi, Illinois variant).
double Root(const MoonTrack& track, double a, double fa, double b, double fb) {
  int side = 0;
  for (int i = 0; i < 60 && b - a > kRootTolerance; ++i) {
    const double c = (a * fb - b * fa) / (fb - fa);
    const double fc = track.LimbHeight(c);
    if (fc == 0.0) return c;
    if ((fc > 0) == (fb > 0)) {
      b = c;
      fb = fc;
      if (side == -1) fa /= 2;
      side = -1;
    } else {
      a = c;
      fa = fc;
      if (side == 1) fb /= 2;
      side = 1;
    }
  }
  return (a * fb - b * fa) / (fb - fa);
}

void AddRoot(const MoonTrack& track, double a, double fa, double b, double fb,
             std::vector<HorizonCrossing>& out) {
  const double jd = Root(track, a, fa, b, fb);
  out.push_back({JulianDayToSerial(jd), fb > 0});
}

// Crossings in [a, b) of one span of at most two days.
void CrossingsOfSpan(double a, double b, const GeoPlace& place, std::vector<HorizonCrossing>& out) {
  const MoonTrack track(a, b, place);
  const int steps = std::max(2, static_cast<int>(std::ceil((b - a) / kSampleStep)));
  const double h = (b - a) / steps;
  std::vector<double> f(steps + 1);
  for (int i = 0; i <= steps; ++i) f[i] = track.LimbHeight(a + i * h);
  for (int i = 0; i < steps; ++i) {
    const double t0 = a + i * h;
    const double t1 = t0 + h;
    if ((f[i] > 0) != (f[i + 1] > 0)) {
      AddRoot(track, t0, f[i], t1, f[i + 1], out);
      continue;
    }
    // Both ends on one side: a parabola through three samples shows whether
    // the limb dips across the horizon and back within the step.
    const int k = i == 0 ? 1 : i;  // middle sample of the triple
    if (k + 1 > steps) continue;
    const double ym = f[k - 1], y0 = f[k], yp = f[k + 1];
    const double curve = (ym + yp) / 2 - y0;
    if (curve == 0.0) continue;
    const double slope = (yp - ym) / 2;
    const double xe = -slope / (2 * curve);
    const double te = a + (k + xe) * h;
    if (te <= t0 || te >= t1) continue;
    const double fe = track.LimbHeight(te);
    if ((fe > 0) == (f[i] > 0)) continue;
    AddRoot(track, t0, f[i], te, fe, out);
    AddRoot(track, te, fe, t1, f[i + 1], out);
  }
}

}  // namespace

std::vector<HorizonCrossing> MoonHorizonCrossings(SerialDate from, SerialDate to,
                                                  const GeoPlace& place) {
  std::vector<HorizonCrossing> crossings;
  const double first = SerialToJulianDay(from);
  const double last = SerialToJulianDay(to);
  if (!(last > first) || !IsValidLatitude(place.latitude) || !IsValidLongitude(place.longitude))
    return crossings;
  const int spans = static_cast<int>(std::ceil((last - first) / kSpanDays));
  const double length = (last - first) / spans;
  for (int i = 0; i < spans; ++i) {
    CrossingsOfSpan(first + i * length, i + 1 == spans ? last : first + (i + 1) * length, place,
                    crossings);
  }
  std::erase_if(crossings,
                [&](const HorizonCrossing& c) { return !(c.instant >= from && c.instant < to); });
  return crossings;
}

MoonRiseSet MoonRiseSetOfDate(SerialDate localDate, const GeoPlace& place, const TimeZone& zone) {
  const SerialDate day = DateOnly(localDate);
  MoonRiseSet result;
  for (const HorizonCrossing& c : MoonHorizonCrossings(
           LocalToUniversal(day, zone), LocalToUniversal(day.AddDays(1), zone), place)) {
    std::optional<SerialDate>& slot = c.rising ? result.rise : result.set;
    if (!slot) slot = c.instant;
  }
  return result;
}

}  // namespace selenar
