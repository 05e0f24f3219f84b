#pragma once

#include <vector>

#include "engine/lunar_events.h"
#include "engine/serial_date.h"

namespace selenar {

// The instants within [from, to) of Universal Time at which the precise
// Moon's apparent longitude enters a sign, to a tenth of a second.
std::vector<SignEntry> PreciseSignEntriesBetween(SerialDate from, SerialDate to);

}  // namespace selenar
