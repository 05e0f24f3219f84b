// Times the main window with the packages of this build: from process start
// to the first painted panel; one calculate for a new moment including the
// day page and the repaint of the panel and the page; one ShowHtml (the
// package opened once, five members read, the page file, the sanitised
// view); one fill of the month grid with a note on every day including the
// repaint of the calendar page; a full date search from 1900 through the
// event loop. Budgets on the 2-core reference machine (Xvfb): 300 ms, 15 ms, 10 ms, 3 ms, and 500
// ms for the search with the event loop never kept waiting more than 30 ms.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>

#include "app/main_window.h"

namespace {

// Milliseconds since this process was started, from the kernel's records.
double MillisecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  for (int i = 1; i <= 22 && stat >> field; ++i) {
  }
  const double startSeconds = std::stod(field) / double(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return (now.tv_sec + now.tv_nsec / 1e9 - startSeconds) * 1000.0;
}

// CPU time of this process, which a busy machine does not inflate.
double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// Notes the first paint of the watched widget, then runs the next step.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(std::function<void()> then) : then_(std::move(then)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && milliseconds < 0) {
      milliseconds = MillisecondsSinceProcessStart();
      QTimer::singleShot(0, then_);
    }
    return QObject::eventFilter(watched, event);
  }
  double milliseconds = -1;

 private:
  std::function<void()> then_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QTemporaryDir folder;
  selenar::SettingsStore store(folder.filePath("settings.ini"));
  selenar::MainWindow window(store, SELENAR_BUILT_DATA, folder.filePath("Current_page.html"));
  double firstPaintMilliseconds = 0;
  QElapsedTimer searchTimer;
  QElapsedTimer sinceProbe;
  QTimer probe;
  double longestWait = 0;
  FirstPaint firstPaint([&] {
    firstPaintMilliseconds = firstPaint.milliseconds;
    // A new moment every time: one hour and 17 minutes apart.
    constexpr int kMoments = 500;
    selenar::SerialDate moment = selenar::SerialDate::FromFields(2006, 3, 15, 12);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kMoments; ++i) {
      moment = moment.AddMinutes(77);
      window.SetTime(moment);
      window.DayChanged();
      window.Panel()->repaint();
      window.Description()->WebBrowser1->repaint();
    }
    const double perCalculate = timer.nsecsElapsed() / 1e6 / kMoments;

    // Every lunar day and sign in turn, in the selected topic.
    timer.restart();
    for (int i = 0; i < kMoments; ++i) {
      window.ShowHtml({std::int16_t(1 + i % 30), std::int16_t(1 + i % 12), std::int16_t(1 + i % 4),
                       std::int16_t(1 + i % 4), std::int16_t(1 + i % 2)});
      window.Description()->WebBrowser1->repaint();
    }
    const double perShowHtml = timer.nsecsElapsed() / 1e6 / kMoments;
    std::printf("first painted panel: %.0f ms after process start (budget 300 ms)\n",
                firstPaintMilliseconds);
    std::printf("topics: %d, page shown: %s\n", window.Description()->Combo7->count(),
                window.Tabs()->currentPage == 0 ? "day page" : "about page");
    std::printf("calculate with the page and repaints: %.3f ms per new moment (budget 15 ms)\n",
                perCalculate);
    std::printf("ShowHtml with the view's repaint: %.3f ms (budget 10 ms)\n", perShowHtml);
    // A month with a note on each of its 31 days, shown on the calendar page.
    for (int day = 1; day <= 31; ++day) {
      window.Notes().SaveNote(selenar::SerialDate::FromFields(2006, 3, day), "Заметка дня");
    }
    window.SetTime(selenar::SerialDate::FromFields(2006, 3, 15, 12));
    window.Tabs()->SwitchPage(selenar::PageTabs::kCalendar);
    constexpr int kFills = 200;
    const double cpuBefore = CpuMilliseconds();
    timer.restart();
    for (int i = 0; i < kFills; ++i) {
      // A fill, then the event loop's turn that repaints what it changed.
      window.ShowCalen();
      QCoreApplication::sendPostedEvents();
    }
    const double perFill = timer.nsecsElapsed() / 1e6 / kFills;
    const double cpuPerFill = (CpuMilliseconds() - cpuBefore) / kFills;
    std::printf(
        "ShowCalen with repaint, 31 notes: %.3f ms per fill, %.3f ms of it on this "
        "process's CPU (budget 3 ms)\n",
        perFill, cpuPerFill);

    // The reminder for a note of ten lines, shown afresh each time.
    const selenar::SerialDate noted = selenar::SerialDate::FromFields(2006, 4, 10, 12);
    QStringList lines;
    for (int line = 1; line <= 10; ++line) lines << QString("Строка заметки номер %1").arg(line);
    window.Notes().SaveNote(noted, lines.join('\n'));
    constexpr int kReminders = 200;
    timer.restart();
    for (int i = 0; i < kReminders; ++i) {
      window.NoBalon();
      window.BalloonState = 200;
      window.ShowZam(noted);
      QCoreApplication::sendPostedEvents();
    }
    const double perReminder = timer.nsecsElapsed() / 1e6 / kReminders;
    std::printf("reminder balloon for a ten-line note: %.3f ms (budget 5 ms), %s\n", perReminder,
                window.Balloon() && window.Balloon()->isVisible() ? "shown" : "NOT SHOWN");

    // A full search from 1 January 1900 through the event loop, as the
    // window runs it; a probe on the loop notes the longest time it waited.
    selenar::DateSearchBlock* search = window.Search();
    window.SetTime(selenar::SerialDate::FromFields(1900, 1, 1));
    search->ModeList()->setCurrentIndex(0);
    search->DayList()->setCurrentIndex(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
      longestWait = std::max(longestWait, sinceProbe.nsecsElapsed() / 1e6);
      sinceProbe.restart();
    });
    QObject::connect(search, &selenar::DateSearchBlock::finished, [&, search] {
      std::printf(
          "full search from 1900, mode 0: %d days, %d results in %.0f ms (budget 500 ms), "
          "longest wait of the event loop %.1f ms (budget 30 ms)\n",
          selenar::SearchDayCount(selenar::SerialDate::FromFields(1900, 1, 1)),
          search->Results()->count(), searchTimer.nsecsElapsed() / 1e6, longestWait);
      application.quit();
    });
    searchTimer.start();
    sinceProbe.start();
    probe.start(0);
    search->Label70_Click();
  });
  window.Panel()->installEventFilter(&firstPaint);
  window.Load();
  window.show();
  return application.exec();
}
