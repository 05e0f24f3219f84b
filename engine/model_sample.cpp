/*
 * Samples the Moon's lunar day and zodiac sign at local moments, and at two moments of each
 * calendar date, under the model that MoonOptions selects. With neither precise nor fromMoonrise
 * set, each moment goes to SampleMoment and each date goes to LunarDaysOfDate unchanged. Otherwise
 * each moment is moved to Universal Time. Its sign then comes from PreciseMoonSign or MoonSign,
 * and its lunar day comes either from a moonrise-based lunation or from the precise Moon age.
 * DateSamplesIn builds a pair of moments for each date, runs them through SampleMomentsIn and
 * pairs the results back up.
 */
#include "engine/model_sample.h"

#include <optional>

#include "engine/precise_moon.h"
#include "engine/precise_phases.h"
#include "engine/traditional_lunar_day.h"
#include "engine/zodiac.h"

namespace selenar {

std::vector<MomentSample> SampleMomentsIn(const std::vector<SerialDate>& locals,
                                          const MoonOptions& options, const TimeZone& zone) {
  std::vector<MomentSample> samples;
  samples.reserve(locals.size());
  const NewMoonModel model = options.precise ? NewMoonModel::Precise : NewMoonModel::Original;
  // Holds the lunation found for an earlier moment so that later moments can reuse it; while it is
  // empty, the first moment that needs it triggers a search.
  std::optional<TraditionalLunation> lunation;
  for (const SerialDate local : locals) {
    if (!options.precise && !options.fromMoonrise) {
      samples.push_back(SampleMoment(local, zone));
      continue;
    }
    const SerialDate ut = LocalToUniversal(local, zone);
    MomentSample sample;
    sample.sign = options.precise ? PreciseMoonSign(ut) : MoonSign(ut);
    if (options.fromMoonrise) {
      // The code treats day 0 as "outside the cached lunation or none cached yet", and a fresh
      // lunation is then found from this very moment.
      int day = lunation ? DayOfLunation(*lunation, ut).number : 0;
      if (day == 0) {
        lunation = TraditionalLunationOf(ut, options.place, model);
        day = DayOfLunation(*lunation, ut).number;
      }
      // Within half a second before a new moon the search already counts the new one.
      sample.lunarDay = day > 0 ? day : TraditionalLunarDay(ut, options.place, model).number;
    } else {
      sample.lunarDay = static_cast<int>(LunarDayNumber(PreciseMoonAge(ut)));
    }
    samples.push_back(sample);
  }
  return samples;
}

std::vector<DateSample> DateSamplesIn(const std::vector<SerialDate>& localDates,
                                      const MoonOptions& options, const TimeZone& zone) {
  std::vector<DateSample> dates;
  if (!options.precise && !options.fromMoonrise) {
    for (const SerialDate date : localDates) dates.push_back(LunarDaysOfDate(date, zone));
    return dates;
  }
  std::vector<SerialDate> moments;
  for (const SerialDate localDate : localDates) {
    const SerialDate date = DateOnly(localDate);
    // Sample 2i is the morning of date i and sample 2i+1 its evening, which the pairing loop below
    // relies on.
    moments.push_back(date.AddMinutes(30));
    moments.push_back(date.AddMinutes(23 * 60 + 30));
  }
  const std::vector<MomentSample> samples = SampleMomentsIn(moments, options, zone);
  // Stepping by two with i + 1 < size keeps every pair whole, even though SampleMomentsIn returns
  // one sample per moment.
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    dates.push_back(
        {samples[i].lunarDay, samples[i + 1].lunarDay, samples[i].sign, samples[i + 1].sign});
  }
  return dates;
}

}  // namespace selenar
