#pragma once

#include <vector>

#include "app/settings_store.h"
#include "engine/default_place.h"
#include "engine/place_list.h"

namespace selenar {

// The setting "Место": the keys "Place" (name), "Latitude" and "Longitude"
// (decimal degrees, north and east positive). A value that does not read as
// a coordinate in range counts as absent; without a usable setting the place
// is the main city of the system time zone.
Place ReadPlaceSetting(const SettingsStore& store, const std::vector<NamedPlace>& list);
void WritePlaceSetting(SettingsStore& store, const Place& place);

}  // namespace selenar
