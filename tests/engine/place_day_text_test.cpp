/*
 * Checks PlaceDayTextOf. From a moment's day values and a place it builds a short rise-set line,
 * an optional text for when the lunar day started, and a multi-line tooltip. The cases cover a day
 * where counting from the new moon and counting from moonrise disagree, Murmansk's days without
 * rise or set, and a place named only by its coordinates.
 */
#include "engine/place_day_text.h"

#include <gtest/gtest.h>

#include "engine/coordinate_text.h"

namespace selenar {
namespace {

const Place kMoscow{"Москва", {55.75, 37.5833}};

TEST(PlaceDayText, RiseSetLineAndTooltip) {
  const FixedTimeZone moscowTime(-180);
  const DayValues values = ComputeDayValues(SerialDate::FromFields(2026, 12, 12, 12), moscowTime);
  // The two counts differ here: the fourth day from the new moon, the fifth
  // from moonrise.
  const PlaceDayText text = PlaceDayTextOf(values, kMoscow, false, false, moscowTime);
  // The line shows local times to the minute; the tooltip gives the same moments to the second.
  EXPECT_EQ(text.riseSet, "Восход 11:36 · заход 18:47");
  // With the fourth argument false the day-start text is empty; the check on the next lines shows
  // that true gives the moonrise start.
  EXPECT_EQ(text.dayStart, "");
  EXPECT_EQ(text.tooltip,
            "От новолуния: 4-й, с 12.12 3:53\n"
            "От восхода Луны: 5-й, с 12.12 11:36\n"
            "Восход Луны: 12.12.2026 11:36:20\n"
            "Заход Луны: 12.12.2026 18:47:00\n"
            "Место: Москва (55°45′ с. ш., 37°35′ в. д.)");
  EXPECT_EQ(PlaceDayTextOf(values, kMoscow, true, false, moscowTime).dayStart, "с 12.12 11:36");
}

TEST(PlaceDayText, DaysWithoutRiseOrSet) {
  const FixedTimeZone moscowTime(-180);
  const Place murmansk{"Мурманск", {68.9585, 33.0827}};
  const DayValues values = ComputeDayValues(SerialDate::FromFields(2025, 12, 5, 12), moscowTime);
  const PlaceDayText text = PlaceDayTextOf(values, murmansk, true, false, moscowTime);
  EXPECT_EQ(text.riseSet, "Восхода нет · захода нет");
  // No moonrise on this day, so the day counted from moonrise began at the last rise, three days
  // earlier.
  EXPECT_EQ(text.dayStart, "с 02.12 12:45");
}

// A place typed in by hand is named by its coordinates: they show once.
TEST(PlaceDayText, PlaceNamedByItsCoordinates) {
  const FixedTimeZone moscowTime(-180);
  const DayValues values = ComputeDayValues(SerialDate::FromFields(2026, 12, 12, 12), moscowTime);
  const GeoPlace geo{55.0333, 82.9167};
  // An empty name and a name equal to the coordinate text both end the tooltip with the
  // coordinates exactly once.
  for (const std::string& name : {std::string(), CoordinateText(geo)}) {
    const std::string tooltip =
        PlaceDayTextOf(values, {name, geo}, false, false, moscowTime).tooltip;
    EXPECT_TRUE(tooltip.ends_with("\nМесто: 55°02′ с. ш., 82°55′ в. д.")) << tooltip;
  }
}

}  // namespace
}  // namespace selenar
