/*
 * Chooses the place the moonrise is computed for. ResolvePlace prefers stored coordinates, then a
 * stored name found in the place list, then DefaultPlace. DefaultPlace takes the main city of the
 * system time zone from zone1970.tab, and otherwise falls back to Moscow. SystemZoneName and
 * ReadZone1970 read the zone name and the table from the environment and the file system. Callers
 * pass those results in, so the lookup functions open no files themselves.
 */
#include "engine/default_place.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/coordinate_text.h"

namespace selenar {

namespace {

// 55.7558, 37.6173: where the program's readers mostly are.
const Place kMoscow{"Москва", {55.7558, 37.6173}};

// "/usr/share/zoneinfo/Europe/Moscow" gives "Europe/Moscow", 9 being the length of "zoneinfo/". A
// path without that part gives "".
std::string ZoneFromPath(std::string_view path) {
  const std::size_t at = path.find("zoneinfo/");
  return at == std::string_view::npos ? std::string() : std::string(path.substr(at + 9));
}

// A file that cannot be opened reads as "", which every caller treats as absent.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// "+5545" or "+554521" (latitude), "+03735" or "+0373704" (longitude).
std::optional<double> IsoDegrees(std::string_view text, std::size_t degreeDigits) {
  // Length decides the form: degrees and minutes, or degrees, minutes and seconds. "+554521" with
  // 2 degree digits has 2 + 5 characters.
  if (text.size() != degreeDigits + 3 && text.size() != degreeDigits + 5) return std::nullopt;
  const int sign = text[0] == '-' ? -1 : text[0] == '+' ? 1 : 0;
  if (sign == 0) return std::nullopt;
  double value = 0;
  double unit = 1;
  std::size_t at = 1;
  for (const std::size_t width : {degreeDigits, std::size_t{2}, std::size_t{2}}) {
    // Stops before the seconds when the text has only minutes.
    if (at >= text.size()) break;
    int part = 0;
    for (std::size_t i = 0; i < width; ++i) {
      const char c = text[at + i];
      if (c < '0' || c > '9') return std::nullopt;
      part = part * 10 + (c - '0');
    }
    // The unit runs 1, 60, 3600. For "+554521": 55 + 45/60 + 21/3600 = 55.7558.
    value += part / unit;
    unit *= 60;
    at += width;
  }
  return sign * value;
}

}  // namespace

std::string SystemZoneName() {
  if (const char* tz = std::getenv("TZ"); tz && *tz) {
    std::string_view name(tz);
    // A leading ':' is stripped before the name is examined.
    if (name.front() == ':') name.remove_prefix(1);
    // An absolute path names a zone file, and the zone is its part after "zoneinfo/".
    if (name.starts_with("/")) return ZoneFromPath(name);
    // A zone name has a letter first and no digits in rule positions; a
    // POSIX rule such as "MSK-3" is not one.
    if (name.find_first_of("0123456789,<") != std::string_view::npos &&
        name.find('/') == std::string_view::npos) {
      return {};
    }
    return std::string(name);
  }
  // Surrounding newline and spaces would spoil the exact match against the table's zone column.
  std::string text = ReadFile("/etc/timezone");
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  if (!text.empty()) return text;
  std::error_code error;
  // The error_code overload reports failure instead of throwing. A relative link target still
  // holds "zoneinfo/".
  const std::filesystem::path link = std::filesystem::read_symlink("/etc/localtime", error);
  return error ? std::string() : ZoneFromPath(link.string());
}

std::string ReadZone1970() {
  // TZDIR, when set and non-empty, replaces the default database folder.
  const char* folder = std::getenv("TZDIR");
  return ReadFile(std::string(folder && *folder ? folder : "/usr/share/zoneinfo") +
                  "/zone1970.tab");
}

std::optional<GeoPlace> ZoneMainCity(std::string_view table, std::string_view zone) {
  // An empty zone, as SystemZoneName gives for a POSIX rule, never reaches the table.
  if (zone.empty()) return std::nullopt;
  while (!table.empty()) {
    const std::size_t newline = table.find('\n');
    std::string_view line = table.substr(0, newline);
    // A last line without a newline takes the rest of the table.
    table.remove_prefix(newline == std::string_view::npos ? table.size() : newline + 1);
    if (line.empty() || line.front() == '#') continue;
    // codes, coordinates, zone, comment
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = line.find('\t', tab1 + 1);
    if (tab1 == std::string_view::npos || tab2 == std::string_view::npos) continue;
    const std::size_t tab3 = line.find('\t', tab2 + 1);
    // A line with only three fields runs its zone to the end of the line.
    if (line.substr(tab2 + 1, tab3 == std::string_view::npos ? tab3 : tab3 - tab2 - 1) != zone)
      continue;
    const std::string_view coordinates = line.substr(tab1 + 1, tab2 - tab1 - 1);
    // The search starts at 1 to skip the latitude's own sign: "+5545+03735" splits into "+5545"
    // and "+03735".
    const std::size_t split = coordinates.find_first_of("+-", 1);
    // The first line of the zone decides, so a bad coordinate there gives nothing rather than a
    // later line.
    if (split == std::string_view::npos) return std::nullopt;
    const auto latitude = IsoDegrees(coordinates.substr(0, split), 2);
    const auto longitude = IsoDegrees(coordinates.substr(split), 3);
    if (!latitude || !longitude || !IsValidLatitude(*latitude) || !IsValidLongitude(*longitude))
      return std::nullopt;
    return GeoPlace{*latitude, *longitude};
  }
  return std::nullopt;
}

Place DefaultPlace(const std::vector<NamedPlace>& list, std::string_view zone,
                   std::string_view zone1970) {
  const std::optional<GeoPlace> city = ZoneMainCity(zone1970, zone);
  if (!city) {
    const NamedPlace* moscow = PlaceNamed(list, kMoscow.name);
    return moscow ? Place{moscow->name, moscow->geo} : kMoscow;
  }
  // A list entry of the zone lends only its name; the coordinates stay the table's.
  for (const NamedPlace& place : list) {
    if (place.zone == zone) return {place.name, *city};
  }
  // "America/Argentina/Buenos_Aires" becomes "Buenos Aires". With no slash, rfind's npos + 1 is 0
  // and the whole zone is kept.
  std::string name(zone.substr(zone.rfind('/') + 1));
  for (char& c : name) {
    if (c == '_') c = ' ';
  }
  return {name, *city};
}

Place ResolvePlace(const StoredPlace& stored, const std::vector<NamedPlace>& list,
                   std::string_view zone, std::string_view zone1970) {
  const std::optional<double> latitude = ParseLatitude(stored.latitude);
  const std::optional<double> longitude = ParseLongitude(stored.longitude);
  // Both texts must parse, so one good coordinate alone is ignored.
  if (latitude && longitude) {
    const GeoPlace geo{*latitude, *longitude};
    // Without a stored name, the coordinates themselves become the shown name.
    return {stored.name.empty() ? CoordinateText(geo) : stored.name, geo};
  }
  if (const NamedPlace* named = PlaceNamed(list, stored.name)) return {named->name, named->geo};
  return DefaultPlace(list, zone, zone1970);
}

}  // namespace selenar
