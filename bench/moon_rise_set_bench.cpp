// Budgets of the precise Moon: moonrise and moonset of one date under 50 us;
// one lunation of lunar days counted from moonrise (about 30 dates of rises).
#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace selenar
