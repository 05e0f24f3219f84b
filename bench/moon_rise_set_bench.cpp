// Budgets of the precise Moon: moonrise and moonset of one date under 50 us;
// one lunation of lunar days counted from moonrise (about 30 dates of rises);
// a month grid in the traditional count under 3 ms; a full-range search
// sampling in it under 1 s; a ten-year ics with rises, sets and traditional
// lunar days under 300 ms.
#include <benchmark/benchmark.h>

#include "cli/commands.h"
#include "engine/model_sample.h"
#include "engine/moon_rise_set.h"
#include "engine/precise_moon.h"
#include "engine/traditional_lunar_day.h"

namespace selenar {
namespace {

const GeoPlace kMoscow{55.75, 37.5833};
const FixedTimeZone kMoscowTime(-180);

void BM_PreciseMoonEquatorial(benchmark::State& state) {
  double jd = 2461000.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PreciseMoonEquatorial(jd));
    jd += 0.37;
  }
}
BENCHMARK(BM_PreciseMoonEquatorial);

void BM_MoonRiseSetOfDate(benchmark::State& state) {
  SerialDate date = SerialDate::FromFields(2026, 1, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(MoonRiseSetOfDate(date, kMoscow, kMoscowTime));
    date = date.AddDays(1);
  }
}
BENCHMARK(BM_MoonRiseSetOfDate)->Unit(benchmark::kMicrosecond);

void BM_TraditionalLunation(benchmark::State& state) {
  SerialDate moment = SerialDate::FromFields(2026, 1, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TraditionalLunationOf(moment, kMoscow));
    moment = moment.AddDays(29.5);
  }
}
BENCHMARK(BM_TraditionalLunation)->Unit(benchmark::kMicrosecond);

const MoonOptions kFromMoonrise{false, true, kMoscow};

void BM_TraditionalMonthGrid(benchmark::State& state) {
  std::vector<SerialDate> dates;
  for (int day = 1; day <= 31; ++day) dates.push_back(SerialDate::FromFields(2026, 1, day));
  for (auto _ : state) benchmark::DoNotOptimize(DateSamplesIn(dates, kFromMoonrise, kMoscowTime));
}
BENCHMARK(BM_TraditionalMonthGrid)->Unit(benchmark::kMillisecond);

// Noon of every date from 1900 to 2100, as the date search samples them.
void BM_TraditionalFullRangeSearch(benchmark::State& state) {
  std::vector<SerialDate> moments;
  for (SerialDate t = SerialDate::FromFields(1900, 1, 1, 12);
       t < SerialDate::FromFields(2100, 12, 31); t = t.AddDays(1)) {
    moments.push_back(t);
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(SampleMomentsIn(moments, kFromMoonrise, kMoscowTime));
}
BENCHMARK(BM_TraditionalFullRangeSearch)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_IcsRiseSetTenYears(benchmark::State& state) {
  for (auto _ : state) {
    const std::string text = cli::IcsCommand(cli::ParseCommandLine(
        cli::kIcsSpec, {"--from", "2000-01-01", "--to", "2009-12-31", "--moonrise", "--lunar-days",
                        "--from-moonrise", "--lat", "55.75", "--lon", "37.58"}));
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_IcsRiseSetTenYears)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selenar
