#pragma once

namespace selenar {

// Nutation in longitude and obliquity, degrees, from the four largest terms
// (within 0.5" and 0.1"), at T Julian centuries of TT from J2000.0.
struct Nutation {
  double longitude = 0.0;
  double obliquity = 0.0;
};
Nutation NutationAt(double centuriesTT);

// Mean obliquity of the ecliptic in degrees (IAU 1980 polynomial).
double MeanObliquity(double centuriesTT);

// Julian centuries of TT from J2000.0.
double CenturiesFromJ2000(double julianDayTT);

}  // namespace selenar
