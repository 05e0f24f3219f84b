// A printed month written to a PDF in memory, with a note on every day.
// Budget on the 2-core reference machine: 150 ms a month. The program's
// main() for the notifications check too.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QSettings>
#include <QTemporaryDir>

#include "calendar/month_print.h"
#include "calendar/notes_store.h"

namespace {

void MonthToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  QSettings settings(dir.filePath("notes.ini"), QSettings::IniFormat);
  selenar::NotesStore notes(settings);
  for (int day = 1; day <= 31; ++day) {
    notes.SaveNote(selenar::SerialDate::FromFields(2026, 12, day),
                   QString("Заметка на %1 декабря\r\nвторая строка заметки, довольно длинная, "
                           "чтобы её пришлось переносить")
                       .arg(day));
  }
  const selenar::MonthPrint print(notes);
  qint64 bytes = 0;
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
      QPdfWriter writer(&buffer);
      writer.setPageLayout(selenar::MonthPrint::PageLayout());
      print.Paint(&writer, 2026, 12);
    }
    bytes = buffer.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["pdf_bytes"] = double(bytes);
}
BENCHMARK(MonthToPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
