/*
 * Turns the shared moon options into a place and a MoonOptions value. Explicit --lat and --lon
 * win; otherwise --place is looked up in the shipped place list; otherwise a default place is
 * picked from that list by the system zone. WithMoonOptions and HasMoonOptions both work from
 * kMoonOptionSpecs, so one table decides which options each command accepts and which count as
 * given.
 */
#include "cli/moon_options.h"

#include <filesystem>
#include <system_error>

#include "cli/arguments.h"
#include "engine/coordinate_text.h"
#include "engine/place_list.h"

namespace selenar::cli {

namespace {

// The shipped place list: beside an installed program in ../share/selenar,
// else the source tree's data folder of this build.
std::vector<NamedPlace> ShippedPlaces() {
  std::error_code error;
  // Reads the running program's path through the Linux /proc/self/exe link; if that fails, only
  // the source-tree data folder is tried.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    // For example, a program at /usr/bin/<program> looks in /usr/share/selenar for the list file.
    const auto installed = program.parent_path().parent_path() / "share/selenar" / kPlaceListFile;
    if (std::filesystem::exists(installed, error)) return ReadPlaceList(installed.string());
  }
  return ReadPlaceList(std::string(SELENAR_SOURCE_DATA) + "/" + kPlaceListFile);
}

}  // namespace

std::vector<OptionSpec> WithMoonOptions(std::vector<OptionSpec> own) {
  own.insert(own.end(), kMoonOptionSpecs.begin(), kMoonOptionSpecs.end());
  return own;
}

bool HasMoonOptions(const CommandLine& line) {
  for (const OptionSpec& option : kMoonOptionSpecs) {
    if (line.Has(option.name)) return true;
  }
  return false;
}

Place PlaceOfOptions(const CommandLine& line) {
  const bool hasLat = line.Has("lat");
  const bool hasLon = line.Has("lon");
  // Giving only one of the two is an error; giving both or neither passes.
  if (hasLat != hasLon) throw UsageError("--lat and --lon go together");
  if (hasLat) {
    if (line.Has("place")) throw UsageError("give --place or --lat/--lon, not both");
    const std::string latText = line.Option("lat");
    const std::string lonText = line.Option("lon");
    const auto latitude = ParseLatitude(latText);
    if (!latitude) throw UsageError("bad latitude " + Quoted(latText) + " (-90..90)");
    const auto longitude = ParseLongitude(lonText);
    if (!longitude) throw UsageError("bad longitude " + Quoted(lonText) + " (-180..180)");
    const GeoPlace geo{*latitude, *longitude};
    return {CoordinateText(geo), geo};
  }
  // The list is read only when no coordinates are given.
  const std::vector<NamedPlace> places = ShippedPlaces();
  if (line.Has("place")) {
    const std::string name = line.Option("place");
    if (const NamedPlace* place = PlaceNamed(places, name)) return {place->name, place->geo};
    // An empty list gets its own message rather than "unknown place".
    if (places.empty()) throw UsageError("the place list cannot be read");
    throw UsageError("unknown place " + Quoted(name) + " (try --lat and --lon)");
  }
  // With neither option, the default place depends on the system zone name and on ReadZone1970.
  return DefaultPlace(places, SystemZoneName(), ReadZone1970());
}

MoonOptions MoonOptionsOf(const CommandLine& line, const Place& place) {
  return {line.Has("precise"), line.Has("from-moonrise"), place.geo};
}

}  // namespace selenar::cli
