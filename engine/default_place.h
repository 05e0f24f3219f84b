#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geo_place.h"
#include "engine/place_list.h"

namespace selenar {

// The place the moonrise is computed for, with the name shown to the user.
struct Place {
  std::string name;
  GeoPlace geo;
};

// The name of the system time zone ("Europe/Moscow"): from TZ, else
// /etc/timezone, else the link /etc/localtime. "" when there is none (a
// POSIX rule in TZ, a missing file).
std::string SystemZoneName();

// The contents of the time-zone database's zone1970.tab ("" when missing).
std::string ReadZone1970();

// The coordinates of a zone's main city from zone1970.tab.
std::optional<GeoPlace> ZoneMainCity(std::string_view zone1970, std::string_view zone);

// The main city of the zone, named in Russian when the list has it (else by
// the zone's own city name); Moscow when the zone has no city.
Place DefaultPlace(const std::vector<NamedPlace>& list, std::string_view zone,
                   std::string_view zone1970);

// The place as stored: name, latitude and longitude texts, empty when absent.
struct StoredPlace {
  std::string name;
  std::string latitude;
  std::string longitude;
};

// Stored coordinates when both read as such; else a stored name of the list;
// else the default place. A bad value counts as absent.
Place ResolvePlace(const StoredPlace& stored, const std::vector<NamedPlace>& list,
                   std::string_view zone, std::string_view zone1970);

}  // namespace selenar
