#pragma once

#include <cmath>

namespace selenar {

// A place on the Earth in degrees: latitude north positive, longitude east
// positive.
struct GeoPlace {
  double latitude = 0.0;
  double longitude = 0.0;
};

inline bool IsValidLatitude(double degrees) {
  return std::isfinite(degrees) && degrees >= -90.0 && degrees <= 90.0;
}

inline bool IsValidLongitude(double degrees) {
  return std::isfinite(degrees) && degrees >= -180.0 && degrees <= 180.0;
}

}  // namespace selenar
