#include "engine/model_sample.h"

#include <gtest/gtest.h>

#include "engine/lunar_events.h"
#include "engine/traditional_lunar_day.h"

namespace selenar {
namespace {

const GeoPlace kMoscow{55.75, 37.5833};
const GeoPlace kMurmansk{68.9585, 33.0827};

// Samples taken in one pass, sharing a lunation's moonrises, agree with the
// day values of each moment alone, in every model and across new moons.
TEST(ModelSample, AgreesWithTheDayValues) {
  const FixedTimeZone moscowTime(-180);
  std::vector<SerialDate> moments;
  for (SerialDate t = SerialDate::FromFields(2025, 11, 10); t < SerialDate::FromFields(2026, 1, 25);
       t = t.AddMinutes(5 * 60 + 7)) {
    moments.push_back(t);
  }
  for (const MoonOptions& options :
       {MoonOptions{false, false, kMoscow}, MoonOptions{true, false, kMoscow},
        MoonOptions{false, true, kMoscow}, MoonOptions{true, true, kMurmansk}}) {
    SCOPED_TRACE(std::to_string(options.precise) + std::to_string(options.fromMoonrise));
    const std::vector<MomentSample> samples = SampleMomentsIn(moments, options, moscowTime);
    ASSERT_EQ(samples.size(), moments.size());
    for (std::size_t i = 0; i < moments.size(); ++i) {
      const DayValues values = ComputeDayValues(moments[i], moscowTime, options);
      ASSERT_EQ(samples[i].lunarDay, int(values.lunarDay)) << i;
      ASSERT_EQ(samples[i].sign, values.sign) << i;
    }
  }
}

// The traditional days of a span follow one another without a gap, and
// each is the day TraditionalLunarDay finds inside it.
TEST(ModelSample, TraditionalDaysOfASpan) {
  const SerialDate from = SerialDate::FromFields(2025, 11, 15);
  const SerialDate to = SerialDate::FromFields(2026, 2, 20);
  for (const GeoPlace& place : {kMoscow, kMurmansk}) {
    const std::vector<LunarDaySpan> days = TraditionalLunarDaysBetween(from, to, place);
    SCOPED_TRACE(place.latitude);
    // Murmansk's polar night leaves out weeks of moonrises.
    ASSERT_GT(days.size(), place.latitude > 66 ? 40u : 90u);
    EXPECT_LE(days.front().start, from);
    EXPECT_GE(days.back().end, to);
    for (std::size_t i = 0; i < days.size(); ++i) {
      if (i > 0) {
        EXPECT_EQ(days[i].start, days[i - 1].end) << i;
      }
      const SerialDate middle =
          SerialDate::FromInstant((days[i].start.Instant() + days[i].end.Instant()) / 2);
      EXPECT_EQ(TraditionalLunarDay(middle, place).number, days[i].number) << i;
    }
  }
}

}  // namespace
}  // namespace selenar
