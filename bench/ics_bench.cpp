// The iCalendar export on the 2-core reference machine: a ten-year file with
// all three kinds of events under 100 ms.
#include <benchmark/benchmark.h>

#include "cli/commands.h"
#include "engine/lunar_events.h"

namespace selenar {
namespace {

const SerialDate kFrom = SerialDate::FromFields(2000, 1, 1);
const SerialDate kTo = SerialDate::FromFields(2010, 1, 1);

// The engine's share: the instants alone.
void BM_LunarEventsTenYears(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(PhasesBetween(kFrom, kTo));
    benchmark::DoNotOptimize(LunarDaysBetween(kFrom, kTo));
    benchmark::DoNotOptimize(SignEntriesBetween(kFrom, kTo));
  }
}
BENCHMARK(BM_LunarEventsTenYears)->Unit(benchmark::kMillisecond);

// The whole command: options, instants and the folded text.
void BM_IcsFileTenYears(benchmark::State& state) {
  for (auto _ : state) {
    const std::string text = cli::IcsCommand(
        cli::ParseCommandLine(cli::kIcsSpec, {"--from", "2000-01-01", "--to", "2009-12-31"}));
    benchmark::DoNotOptimize(text.data());
    state.counters["bytes"] = static_cast<double>(text.size());
  }
}
BENCHMARK(BM_IcsFileTenYears)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selenar
