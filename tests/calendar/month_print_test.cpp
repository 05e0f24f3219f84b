// The printed month: a PDF of December 2026 read back as text.
#include "calendar/month_print.h"

#include <QApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "calendar/notes_store.h"
#include "engine/date_text.h"
#include "engine/lunar_day.h"
#include "engine/lunar_phases.h"
#include "engine/time_zone.h"

using namespace selenar;

namespace {

SerialDate At(int y, int m, int d, int h = 0, int mi = 0) {
  return SerialDate::FromFields(y, m, d, h, mi);
}

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class MonthPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    settings_ = std::make_unique<QSettings>(dir_.filePath("notes.ini"), QSettings::IniFormat);
    notes_ = std::make_unique<NotesStore>(*settings_);
  }

  void cleanup() {
    notes_.reset();
    settings_.reset();
  }

  // The month, its lunar days, phases with their times and notes read back
  // from the PDF; one A4 landscape page.
  void decemberReadsBack() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is missing");
    QVERIFY(notes_->SaveNote(At(2026, 12, 12), "Посадить чеснок\r\nи полить розы"));
    // A note too long for its cell is cut, and never runs into the next one.
    QString longNote;
    for (int i = 1; i <= 40; ++i) longNote += QString("слово%1 ").arg(i);
    QVERIFY(notes_->SaveNote(At(2026, 12, 3), longNote.trimmed()));
    // A word longer than the cell is broken inside it.
    QVERIFY(notes_->SaveNote(At(2026, 12, 5), QString(150, QChar(u'ж'))));

    const QString pdf = dir_.filePath("december.pdf");
    {
      QPdfWriter writer(pdf);
      writer.setPageLayout(MonthPrint::PageLayout());
      QVERIFY(MonthPrint(*notes_).Paint(&writer, 2026, 12));
    }
    const QString text = Run("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(text.contains("Декабрь 2026"), qPrintable(text));
    QVERIFY(text.contains("Часовой пояс: Europe/Moscow, UTC+3"));
    QVERIFY(text.contains("Посадить чеснок"));
    QVERIFY(text.contains("и полить розы"));
    QVERIFY(text.contains("слово1 "));
    QVERIFY(!text.contains("слово40"));
    QVERIFY(text.contains("…"));
    QVERIFY(text.contains(QString(12, QChar(u'ж'))));
    QVERIFY(!text.contains(QString(40, QChar(u'ж'))));
    QVERIFY(text.contains("Selenar"));
    QVERIFY(text.contains("Близнецы — восходящая, дни света"));
    QVERIFY(text.contains("Понедельник"));

    // Every date's lunar days as the grid shows them.
    for (int day = 1; day <= 31; ++day) {
      const DateSample s = LunarDaysOfDate(At(2026, 12, day));
      const QString pair =
          QString::fromStdString(LunarDayPairText(s.firstLunarDay, s.secondLunarDay));
      const QString words = s.firstLunarDay == s.secondLunarDay ? "лунный день " : "лунные дни ";
      QVERIFY2(text.contains(words + pair), qPrintable(QString::number(day)));
    }
    // The full and new moons of the month with their local times.
    const SerialDate full = UniversalToLocal(NextFullMoon(LocalToUniversal(At(2026, 12, 1))));
    const SerialDate next = UniversalToLocal(NextNewMoon(LocalToUniversal(At(2026, 12, 1))));
    QCOMPARE(full.Fields().month, 12);
    QVERIFY(text.contains("Полнолуние " + QString::fromStdString(ShortTimeText(full))));
    QVERIFY(text.contains("Новолуние " + QString::fromStdString(ShortTimeText(next))));

    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) return;
    const QString info = Run("pdfinfo", {pdf});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    // Landscape: wider than high.
    QVERIFY2(
        info.contains(QRegularExpression("Page size:\\s+84[12][.0-9]* x 595[.0-9]* pts \\(A4\\)")),
        qPrintable(info));
  }

  // The time zone line names the offsets of the month's first and last day.
  void zoneText_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Moscow") << -180 << 12 << "Часовой пояс: UTC+3";
    QTest::newRow("India") << -330 << 1 << "Часовой пояс: UTC+5:30";
    QTest::newRow("west") << 300 << 6 << "Часовой пояс: UTC-5";
    QTest::newRow("Universal Time") << 0 << 6 << "Часовой пояс: UTC+0";
  }
  void zoneText() {
    QFETCH(int, offset);
    QFETCH(int, month);
    QFETCH(QString, expected);
    const FixedTimeZone zone(offset);
    QCOMPARE(MonthPrint(*notes_, zone).ZoneText(2026, month), expected);
  }

  void zoneTextOfAChangingMonth() {
    qputenv("TZ", "Europe/Berlin");
    ReloadSystemTimeZone();
    const QString march = MonthPrint(*notes_).ZoneText(2026, 3);
    qputenv("TZ", "Europe/Moscow");
    ReloadSystemTimeZone();
    QCOMPARE(march, QString("Часовой пояс: Europe/Berlin, UTC+1 / UTC+2"));
  }

  void impossibleMonthPaintsNothing() {
    QPdfWriter writer(dir_.filePath("none.pdf"));
    QVERIFY(!MonthPrint(*notes_).Paint(&writer, 2026, 13));
    QVERIFY(!MonthPrint(*notes_).Paint(&writer, 2026, 0));
  }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<QSettings> settings_;
  std::unique_ptr<NotesStore> notes_;
};

QTEST_MAIN(MonthPrintTest)
#include "month_print_test.moc"
