#pragma once

#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "engine/day_values.h"
#include "engine/default_place.h"

namespace selenar::cli {

// The options that choose the Moon model and the place.
inline const std::vector<std::string_view> kMoonValuedOptions = {"place", "lat", "lon"};
inline const std::vector<std::string_view> kMoonFlagOptions = {"precise", "from-moonrise"};

inline constexpr const char* kMoonOptionsHelp =
    "  --place NAME     the place of the moonrise, a city of the shipped list\n"
    "  --lat DEG --lon DEG  or its latitude and longitude (55.75 or 55°45′; south\n"
    "                   and west negative); default: the main city of the time zone\n"
    "  --precise        the precise Moon (phases, longitude, sign)\n"
    "  --from-moonrise  lunar days counted from moonrise at the place\n";

// The place named by --place or --lat/--lon, else the default place. A name
// missing from the list, a bad coordinate, or only one of --lat and --lon
// throws UsageError.
Place PlaceOfOptions(const CommandLine& line);

MoonOptions MoonOptionsOf(const CommandLine& line, const Place& place);

}  // namespace selenar::cli
