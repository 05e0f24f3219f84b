// Times the main window with the packages of this build: from process start
// to the first painted panel; one calculate for a new moment including the
// day page and the repaint of the panel and the page; one ShowHtml (five
// extractions, the page file, the view). Budgets on the 2-core reference
// machine (Xvfb): 300 ms, 15 ms and 10 ms.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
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
    application.quit();
  });
  window.Panel()->installEventFilter(&firstPaint);
  window.Load();
  window.show();
  return application.exec();
}
