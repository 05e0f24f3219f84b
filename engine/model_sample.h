#pragma once

#include <vector>

#include "engine/day_values.h"
#include "engine/lunar_day.h"
#include "engine/serial_date.h"
#include "engine/time_zone.h"

namespace selenar {

// Lunar day and sign at local moments in the chosen Moon model; with both
// options off, exactly SampleMoment. Moments in time order share the work of
// the traditional count: one lunation's moonrises serve all moments within it.
std::vector<MomentSample> SampleMomentsIn(const std::vector<SerialDate>& locals,
                                          const MoonOptions& options,
                                          const TimeZone& zone = SystemZone());

// Calendar dates, in time order, each sampled at 00:30 and at 23:30 local
// time in that model.
std::vector<DateSample> DateSamplesIn(const std::vector<SerialDate>& localDates,
                                      const MoonOptions& options,
                                      const TimeZone& zone = SystemZone());

}  // namespace selenar
