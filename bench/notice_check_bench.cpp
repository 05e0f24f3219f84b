// The once-a-minute check of the notifications, both options on, over a
// month of minutes with a note on every day. Budget: 1 ms a check.
#include <benchmark/benchmark.h>

#include <QSettings>
#include <QTemporaryDir>

#include "desktop/notice_schedule.h"

namespace {

void NoticeCheck(benchmark::State& state) {
  QTemporaryDir dir;
  QSettings settings(dir.filePath("selenar.ini"), QSettings::IniFormat);
  const selenar::SerialDate start = selenar::SerialDate::FromFields(2026, 12, 1, 8);
  selenar::NoticeSchedule schedule(
      settings, [](selenar::SerialDate) { return QString("Посадить чеснок\r\nи полить розы"); },
      start);
  schedule.phasesOn = true;
  long long minute = 0, told = 0;
  for (auto _ : state) {
    told += qint64(schedule.Take(start.AddMinutes(double(minute % (31 * 1440)))).size());
    ++minute;
  }
  state.counters["told"] = double(told);
}
BENCHMARK(NoticeCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
