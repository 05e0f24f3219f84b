#pragma once

namespace selenar {

// TT - UT in seconds at a decimal year, from the Espenak-Meeus polynomials
// (fitted to observations up to 2005 and extrapolated to 2150). Outside
// 1860..2150 the long-term parabola stands in.
double DeltaTSeconds(double year);

// The same for a Julian Day of Universal Time, in days.
double DeltaTDays(double julianDayUT);

}  // namespace selenar
