#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geo_place.h"

namespace selenar {

// A place of the shipped list: its Russian name, where it is, and the time
// zone whose main city it is ("" for none).
struct NamedPlace {
  std::string name;
  GeoPlace geo;
  std::string zone;
};

// Lines "name<TAB>latitude<TAB>longitude[<TAB>zone]"; "#" starts a comment
// line. Lines that do not read so are left out.
std::vector<NamedPlace> ParsePlaceList(std::string_view text);

// The list file; empty when it cannot be read.
std::vector<NamedPlace> ReadPlaceList(const std::string& path);

// The list's file name in the program's data folder.
inline constexpr const char* kPlaceListFile = "places.txt";

// Lower case for Latin and Cyrillic letters, "ё" read as "е".
std::string FoldCase(std::string_view utf8);

// The places whose name begins with the typed text (in any letter case),
// then those with a later word that begins with it, each in list order.
std::vector<const NamedPlace*> FindPlaces(const std::vector<NamedPlace>& list,
                                          std::string_view typed);

// The place of that name in any letter case, or null.
const NamedPlace* PlaceNamed(const std::vector<NamedPlace>& list, std::string_view name);

}  // namespace selenar
