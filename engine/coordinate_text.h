#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/geo_place.h"

namespace selenar {

// A latitude or longitude typed by a person: "55.75", "-58,45", "55°45′",
// "55°45'30\"", "55 45", each optionally followed by the hemisphere
// ("N", "S", "E", "W", "с. ш.", "ю. ш.", "в. д.", "з. д."). Nothing when the
// text is not such a number or lies out of range.
std::optional<double> ParseLatitude(std::string_view text);
std::optional<double> ParseLongitude(std::string_view text);

// "55°45′ с. ш., 37°37′ в. д.", rounded to the minute.
std::string CoordinateText(const GeoPlace& place);

// A decimal text that reads back to the same degrees: "55.7558".
std::string DecimalDegreesText(double degrees);

}  // namespace selenar
