#pragma once

namespace selenar {

// Greenwich mean sidereal time in degrees, 0 <= theta < 360, at a Julian Day
// of Universal Time.
double MeanSiderealTime(double julianDayUT);

// Apparent sidereal time: the mean one plus the equation of the equinoxes
// (nutation in longitude times the cosine of the true obliquity, degrees).
double ApparentSiderealTime(double julianDayUT, double nutationLongitude, double trueObliquity);

}  // namespace selenar
