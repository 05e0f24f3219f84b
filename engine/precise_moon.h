#pragma once

#include "engine/serial_date.h"

namespace selenar {

// The geocentric Moon from the ELP-2000/82 truncation of 60 + 60 periodic
// terms: within about 10" in longitude and 4" in latitude.

// Ecliptic coordinates of date, degrees; `longitude` is apparent (nutation
// added), `geometricLongitude` is the mean-equinox one.
struct MoonEcliptic {
  double longitude = 0.0;
  double geometricLongitude = 0.0;
  double latitude = 0.0;
  double distanceKm = 0.0;
};
MoonEcliptic PreciseMoonEcliptic(double julianDayTT);

// Apparent right ascension (0..360) and declination in degrees, with the
// true obliquity.
struct MoonEquatorial {
  double rightAscension = 0.0;
  double declination = 0.0;
  double distanceKm = 0.0;
};
MoonEquatorial PreciseMoonEquatorial(double julianDayTT);

// Apparent longitude 0 <= L < 360 at a Universal Time moment (TT through delta T).
double PreciseMoonLongitude(SerialDate universal);
int PreciseMoonSign(SerialDate universal);

}  // namespace selenar
