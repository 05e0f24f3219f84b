#pragma once

#include <string>

namespace selenar::cli {

// The name of the time zone the engine reads, for people: TZ when set, else
// the zone /etc/localtime points to ("Europe/Moscow"), else /etc/timezone;
// "UTC" for a TZ the engine does not recognise, "localtime" when nothing
// names the zone.
std::string TimeZoneName();

}  // namespace selenar::cli
