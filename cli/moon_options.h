#pragma once

#include <array>
#include <vector>

#include "cli/command_line.h"
#include "engine/day_values.h"
#include "engine/default_place.h"

namespace selenar::cli {

// The options that choose the place and the Moon model, shared by the
// commands' option tables.
inline constexpr std::array<OptionSpec, 5> kMoonOptionSpecs{{
    {"place", 0, "NAME", "the place of moonrise, a city of the shipped list"},
    {"lat", 0, "DEG", "or its latitude, 55.75 or \"55 45\"; south negative"},
    {"lon", 0, "DEG", "and longitude, 37.62 or \"37 37\"; west negative"},
    {"precise", 0, {}, "the precise Moon for phases, longitude and sign"},
    {"from-moonrise", 0, {}, "lunar days counted from moonrise at the place"},
}};

// A command's own options followed by the ones above.
std::vector<OptionSpec> WithMoonOptions(std::vector<OptionSpec> own);

// Whether any of the options above was given.
bool HasMoonOptions(const CommandLine& line);

// The place named by --place or --lat/--lon, else the default place. A name
// missing from the list, a bad coordinate, or only one of --lat and --lon
// throws UsageError.
Place PlaceOfOptions(const CommandLine& line);

MoonOptions MoonOptionsOf(const CommandLine& line, const Place& place);

}  // namespace selenar::cli
