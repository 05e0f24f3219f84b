/*
 * Gives a readable name for the zone in use, trying TZ, the /etc/localtime link and /etc/timezone
 * in that order.
 */
#include "cli/zone_name.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/time_zone.h"

namespace selenar::cli {

std::string TimeZoneName() {
  if (!SystemZoneRecognised()) return "UTC";
  if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
    // A leading colon is dropped: ":Europe/Moscow" gives "Europe/Moscow".
    return tz[0] == ':' ? tz + 1 : tz;
  }
  std::error_code error;
  // The error_code form does not throw; a missing file or one that is not a link leaves error set.
  const std::string target = std::filesystem::read_symlink("/etc/localtime", error).string();
  constexpr std::string_view kFolder = "zoneinfo/";
  if (const auto at = target.find(kFolder); !error && at != std::string::npos) {
    return target.substr(at + kFolder.size());
  }
  std::ifstream file("/etc/timezone");
  std::string name;
  if (std::getline(file, name) && !name.empty()) return name;
  return "localtime";
}

}  // namespace selenar::cli
