/*
 * Stores the place as three text values in the main section: its name and both coordinates as
 * decimal text. Reading hands the raw texts, the city list and the system's time-zone data to
 * ResolvePlace, so parsing and the choice of fallback happen there.
 */
#include "app/place_setting.h"

#include "engine/coordinate_text.h"

namespace selenar {

Place ReadPlaceSetting(const SettingsStore& store, const std::vector<NamedPlace>& list) {
  const auto read = [&](const char* key) {
    // An absent key reads as an empty string.
    return store.ReadSetting(SettingsStore::kMainSection, key, QString()).toStdString();
  };
  const StoredPlace stored{read("Place"), read("Latitude"), read("Longitude")};
  return ResolvePlace(stored, list, SystemZoneName(), ReadZone1970());
}

void WritePlaceSetting(SettingsStore& store, const Place& place) {
  store.WriteSetting(SettingsStore::kMainSection, "Place", QString::fromStdString(place.name));
  store.WriteSetting(SettingsStore::kMainSection, "Latitude",
                     QString::fromStdString(DecimalDegreesText(place.geo.latitude)));
  store.WriteSetting(SettingsStore::kMainSection, "Longitude",
                     QString::fromStdString(DecimalDegreesText(place.geo.longitude)));
}

}  // namespace selenar
