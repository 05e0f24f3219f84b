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

DateSample DateSampleIn(SerialDate localDate, const MoonOptions& options, const TimeZone& zone) {
  if (!options.precise && !options.fromMoonrise) return LunarDaysOfDate(localDate, zone);
  const SerialDate date = DateOnly(localDate);
  const std::vector<MomentSample> samples = SampleMomentsIn(
      {date.AddMinutes(30), date.AddMinutes(23 * 60 + 30)}, options, zone);
  return {samples[0].lunarDay, samples[1].lunarDay, samples[0].sign, samples[1].sign};
}

}  // namespace selenar
