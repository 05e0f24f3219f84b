// When notes and phases are told: once a day for a note, two hours before a
// new or full moon, never twice across restarts, nothing with an option off.
#include "desktop/notice_schedule.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "engine/date_text.h"
#include "engine/lunar_phases.h"

using namespace selenar;

Q_DECLARE_METATYPE(selenar::SerialDate)

namespace {

SerialDate At(int y, int m, int d, int h = 0, int mi = 0) {
  return SerialDate::FromFields(y, m, d, h, mi);
}

// December 2026 in Moscow (UTC+3 all year): full moon 24.12 4:29:22, new
// moon 9.12 3:53:00.
const FixedTimeZone kMoscow(-180);

}  // namespace

class NoticeScheduleTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    settings_ = std::make_unique<QSettings>(dir_.filePath("selenar.ini"), QSettings::IniFormat);
    settings_->clear();
    notes_.clear();
  }

  void phaseInstantsOfTheFixture() {
    const SerialDate full = UniversalToLocal(NextFullMoon(At(2026, 12, 20)), kMoscow);
    const SerialDate newMoon = UniversalToLocal(NextNewMoon(At(2026, 12, 1)), kMoscow);
    QCOMPARE(QString::fromStdString(GeneralDateText(full)), QString("24.12.2026 4:29:22"));
    QCOMPARE(QString::fromStdString(GeneralDateText(newMoon)), QString("09.12.2026 3:53:00"));
  }

  // A note is told at the first run of its day, or at 09:00 when the
  // program has been running since an earlier day; once.
  void noteOncePerDay() {
    notes_["12.12.2026"] = "Посадить чеснок\r\nи полить розы";
    {
      auto schedule = Schedule(At(2026, 12, 12, 7, 10));
      const auto due = schedule.Take(At(2026, 12, 12, 7, 10));
      QCOMPARE(due.size(), std::size_t(1));
      QCOMPARE(due[0].kind, Notice::Kind::Note);
      QCOMPARE(due[0].title, QString("Заметка на 12 декабря"));
      QCOMPARE(due[0].body, QString("Посадить чеснок\nи полить розы"));
      QCOMPARE(due[0].moment, At(2026, 12, 12));
      QVERIFY(schedule.Take(At(2026, 12, 12, 7, 11)).empty());
      QVERIFY(schedule.Take(At(2026, 12, 12, 9, 0)).empty());
    }
    // A restart the same day repeats nothing.
    QVERIFY(Schedule(At(2026, 12, 12, 15)).Take(At(2026, 12, 12, 15)).empty());

    // Running through the night: the next day's note waits for 09:00.
    notes_["13.12.2026"] = "Позвонить маме";
    auto running = Schedule(At(2026, 12, 12, 15));
    QVERIFY(running.Take(At(2026, 12, 13, 0, 1)).empty());
    QVERIFY(running.Take(At(2026, 12, 13, 8, 59)).empty());
    const auto morning = running.Take(At(2026, 12, 13, 9, 0));
    QCOMPARE(morning.size(), std::size_t(1));
    QCOMPARE(morning[0].title, QString("Заметка на 13 декабря"));
  }

  // A day without a note is done at its first check: a note typed later
  // that day does not pop up a minute after.
  void dayWithoutNoteIsDone() {
    auto schedule = Schedule(At(2026, 12, 12, 7));
    QVERIFY(schedule.Take(At(2026, 12, 12, 7)).empty());
    notes_["12.12.2026"] = "Только что записано";
    QVERIFY(schedule.Take(At(2026, 12, 12, 10)).empty());
    // A note of blanks alone tells nothing.
    notes_["14.12.2026"] = "  \r\n ";
    QVERIFY(schedule.Take(At(2026, 12, 14, 10)).empty());
  }

  // With "О заметках" off nothing is told or remembered; switched on later
  // the same day, the note comes.
  void notesOptionOff() {
    notes_["12.12.2026"] = "Посадить чеснок";
    auto schedule = Schedule(At(2026, 12, 12, 7));
    schedule.notesOn = false;
    QVERIFY(schedule.Take(At(2026, 12, 12, 7)).empty());
    QVERIFY(!settings_->contains(NoticeSchedule::kNoteDayKey));
    schedule.notesOn = true;
    QCOMPARE(schedule.Take(At(2026, 12, 12, 11)).size(), std::size_t(1));
  }

  // Phases: from two hours before the instant until it, once; off by default.
  void phases_data() {
    QTest::addColumn<SerialDate>("now");
    QTest::addColumn<QString>("title");  // empty: nothing due
    QTest::newRow("full moon, 2 h 1 min before") << At(2026, 12, 24, 2, 28) << QString();
    QTest::newRow("full moon, 2 h before")
        << At(2026, 12, 24, 2, 30) << QString("Полнолуние сегодня в 4:29");
    QTest::newRow("full moon, a minute before")
        << At(2026, 12, 24, 4, 28) << QString("Полнолуние сегодня в 4:29");
    QTest::newRow("full moon passed") << At(2026, 12, 24, 4, 30) << QString();
    QTest::newRow("new moon, at start half an hour before")
        << At(2026, 12, 9, 3, 23) << QString("Новолуние сегодня в 3:53");
    QTest::newRow("quiet day") << At(2026, 12, 15, 12) << QString();
  }
  void phases() {
    QFETCH(SerialDate, now);
    QFETCH(QString, title);
    auto schedule = Schedule(now, kMoscow);
    QVERIFY(Schedule(now, kMoscow).Take(now).empty());  // off by default
    schedule.phasesOn = true;
    const auto due = schedule.Take(now);
    if (title.isEmpty()) {
      QVERIFY(due.empty());
      return;
    }
    QCOMPARE(due.size(), std::size_t(1));
    QCOMPARE(due[0].title, title);
    QVERIFY(due[0].body.contains("декабря 2026, Луна "));
    QVERIFY(schedule.Take(now.AddMinutes(1)).empty());
    // Nor after a restart.
    auto restarted = Schedule(now.AddMinutes(2), kMoscow);
    restarted.phasesOn = true;
    QVERIFY(restarted.Take(now.AddMinutes(2)).empty());
  }

  // A phase soon after midnight is announced the evening before as tomorrow's.
  void phaseTomorrow() {
    const FixedTimeZone universal(0);  // full moon 24.12 1:29:22
    auto schedule = Schedule(At(2026, 12, 23, 23, 45), universal);
    schedule.phasesOn = true;
    const auto due = schedule.Take(At(2026, 12, 23, 23, 45));
    QCOMPARE(due.size(), std::size_t(1));
    QCOMPARE(due[0].kind, Notice::Kind::FullMoon);
    QCOMPARE(due[0].title, QString("Полнолуние завтра в 1:29"));
  }

  void noteLines_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("lines");
    QTest::newRow("one line") << "Чеснок"
                              << "Чеснок";
    QTest::newRow("blank lines skipped") << "\r\n  Раз \r\n\r\nДва\n"
                                         << "Раз\nДва";
    QTest::newRow("three of five") << "1\r\n2\r\n3\r\n4\r\n5"
                                   << "1\n2\n3 …";
    QTest::newRow("long line cut") << QString(120, QChar(u'я')) << QString(99, QChar(u'я')) + "…";
  }
  void noteLines() {
    QFETCH(QString, note);
    QFETCH(QString, lines);
    QCOMPARE(NoticeSchedule::NoteLines(note), lines);
  }

 private:
  NoticeSchedule Schedule(SerialDate started, const TimeZone& zone = kMoscow) {
    return NoticeSchedule(
        *settings_,
        [this](SerialDate date) {
          const auto found = notes_.find(QString::fromStdString(GeneralDateText(date)));
          return found == notes_.end() ? QString() : found->second;
        },
        started, zone);
  }

  QTemporaryDir dir_;
  std::unique_ptr<QSettings> settings_;
  std::map<QString, QString> notes_;
};

QTEST_MAIN(NoticeScheduleTest)
#include "notice_schedule_test.moc"
