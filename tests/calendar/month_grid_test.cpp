// The month grid: the fill of the 42 cells, checked against the engine, and
// the marking of the selected day.
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "calendar/calendar_page.h"
#include "calendar/sign_legend.h"
#include "engine/lunar_day.h"
#include "engine/word_tables.h"
#include "engine/zodiac.h"
#include "tests/support/tz_guard.h"
#include "ui/colour_steps.h"

using namespace selenar;

namespace {

// Builds the date with 12 as its hour field; every date these cases pass to Fill and SaveNote is
// made this way.
SerialDate Date(int y, int m, int d) { return SerialDate::FromFields(y, m, d, 12); }

}  // namespace

// Each case gets a fresh settings file, note store and shown window holding one CalendarPage from
// init, so marks and notes never carry over from one case to the next.
class MonthGridTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  std::unique_ptr<QSettings> settings;
  std::unique_ptr<NotesStore> notes;
  std::unique_ptr<QWidget> window;
  CalendarPage* page = nullptr;

 private slots:
  // QtTest runs init before every case, but the temporary folder lives as long as the test object,
  // so notes.ini is removed first and each case starts with no notes.
  void init() {
    QFile::remove(folder.filePath("notes.ini"));
    settings = std::make_unique<QSettings>(folder.filePath("notes.ini"), QSettings::IniFormat);
    notes = std::make_unique<NotesStore>(*settings);
    window = std::make_unique<QWidget>();
    window->resize(600, 500);
    auto* highlights = new HighlightFrames(window.get(), Qt::yellow, Qt::blue);
    page =
        new CalendarPage(window.get(), *notes, highlights,
                         {Qt::gray, Qt::lightGray, Qt::darkGray, Qt::white, Qt::yellow, Qt::black});
    // Showing the window lays out the page, so the label widths that legendAndHeaders checks are
    // real sizes.
    window->show();
  }

  void layoutOfTheMonth_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("firstCell");
    QTest::addColumn<int>("days");
    // firstCell is the column of day 1, counted from Monday as 0. For example, 1 October 2006 is a
    // Sunday, so day 1 goes to cell 6 and day 31 to cell 36, which is past the fifth row of seven
    // (cells 0–34).
    QTest::newRow("starts on Monday") << 2007 << 1 << 0 << 31;
    QTest::newRow("starts on Sunday, six rows") << 2006 << 10 << 6 << 31;
    QTest::newRow("28-day February from Monday") << 2010 << 2 << 0 << 28;
    QTest::newRow("starts on Saturday, six rows") << 2010 << 5 << 5 << 31;
  }
  void layoutOfTheMonth() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, firstCell);
    QFETCH(int, days);
    QVERIFY(page->Grid()->isHidden());  // until the first fill
    // The note is saved before the fill, so the fill itself must read the store; only the day-2
    // cell may come out marked and tagged "x".
    notes->SaveNote(Date(year, month, 2), "x");
    // The second argument is today, and 1950 keeps it out of every month tested here, so no cell
    // takes the today colour.
    page->Fill(Date(year, month, 20), Date(1950, 1, 1));
    QVERIFY(!page->Grid()->isHidden());
    QCOMPARE(page->FirstDayCell, firstCell);
    QCOMPARE(page->MonthCaption()->text(),
             QString::fromUtf8(MonthName(month).data()) + " " + QString::number(year));
    for (int i = 0; i < kMonthCells; ++i) {
      DayCell* cell = page->Cell(i);
      // With firstCell 6, cell 0 gives day -5 and stays empty, while cell 36 gives day 31.
      const int day = i - firstCell + 1;
      const bool holds = day >= 1 && day <= days;
      QCOMPARE(cell->HoldsDay(), holds);
      QCOMPARE(cell->GetDay(), holds ? day : 0);
      QCOMPARE(cell->IsMarked(), day == 2);
      QCOMPARE(cell->Tag, day == 2 ? QString("x") : QString());
      if (!holds) {
        QCOMPARE(cell->GetBackColor(), cell->palette().color(QPalette::Midlight));
        QCOMPARE(cell->MoonDayText()->text(), QString());
        QCOMPARE(cell->SignText()->text(), QString());
        QVERIFY(!cell->Frame()->isEnabled());
      }
    }
  }

  // Lunar days and signs at 00:30 and 23:30 come from the engine.
  void valuesComeFromTheEngine() {
    // The lunar day and sign of a date depend on the local zone, so a fixed zone keeps the
    // expected texts stable.
    testing::ScopedTimeZone zone("Etc/GMT-3");
    page->Fill(Date(2000, 1, 5), Date(1950, 1, 1));
    // These cells hold 5, 6 and 7 January. The fixed pairs check the change from lunar day 29 to 1
    // independently of the engine loop below.
    QCOMPARE(page->Cell(page->FirstDayCell + 4)->MoonDayText()->text(), QString("28/29"));
    QCOMPARE(page->Cell(page->FirstDayCell + 5)->MoonDayText()->text(), QString("29/1"));
    QCOMPARE(page->Cell(page->FirstDayCell + 6)->MoonDayText()->text(), QString("1/2"));
    int signChanges = 0;
    for (int day = 1; day <= 31; ++day) {
      DayCell* cell = page->Cell(page->FirstDayCell + day - 1);
      const DateSample sample = LunarDaysOfDate(SerialDate::FromFields(2000, 1, day));
      QCOMPARE(cell->MoonDayText()->text(), QString::fromStdString(LunarDayPairText(
                                                sample.firstLunarDay, sample.secondLunarDay)));
      QString symbols =
          QString::fromStdString(ZodiacSymbolText(ZodiacSymbolCode(sample.firstSign)));
      // A second symbol appears only when the sign changes within the day, and only then must the
      // cell report the new sign through GetNewZodiak.
      if (sample.secondSign != sample.firstSign) {
        symbols += QString::fromStdString(ZodiacSymbolText(ZodiacSymbolCode(sample.secondSign)));
        ++signChanges;
        QCOMPARE(cell->GetNewZodiak(), sample.secondSign);
      }
      QCOMPARE(cell->SignText()->text(), symbols);
    }
    QVERIFY(signChanges >= 10);  // the Moon enters a new sign every two or three days
  }

  void todayAndTheSelectedDay() {
    page->Fill(Date(2006, 3, 9), Date(2006, 3, 15));
    const int first = page->FirstDayCell;
    // Today is 15 March, and day 15 sits 14 cells after day 1.
    DayCell* today = page->Cell(first + 14);
    const QColor todayColour(255, 128, 128);
    QCOMPARE(today->GetBackColor(), todayColour);

    // Selecting today replaces its own colour with Highlight. Selecting day 9 gives it back.
    QVERIFY(page->MarkSelectedDay(15));
    QCOMPARE(today->GetBackColor(), today->palette().color(QPalette::Highlight));
    QVERIFY(page->MarkSelectedDay(9));
    QCOMPARE(today->GetBackColor(), todayColour);
    QCOMPARE(page->Cell(first + 8)->GetBackColor(), today->palette().color(QPalette::Highlight));
    page->SelectCell(first + 20);
    // Selecting a cell directly, here day 21, returns the old selection to Base.
    QCOMPARE(page->Cell(first + 8)->GetBackColor(), today->palette().color(QPalette::Base));

    // Today moves only with a new fill.
    page->Fill(Date(2006, 4, 9), Date(2006, 3, 15));
    // The second argument is still 15 March, which is not in April, so no cell may keep the today
    // colour.
    for (int i = 0; i < kMonthCells; ++i) QVERIFY(page->Cell(i)->GetBackColor() != todayColour);
  }

  void deleteCommandFollowsTheNoteMark() {
    notes->SaveNote(Date(2006, 3, 8), "Праздник");
    page->Fill(Date(2006, 3, 8), Date(1950, 1, 1));
    QVERIFY(page->MarkSelectedDay(8));
    // The delete link follows whether the selected day has a note, both through MarkSelectedDay
    // and through SelectCell.
    QVERIFY(page->DeleteLink()->isEnabled());
    QVERIFY(page->MarkSelectedDay(9));
    QVERIFY(!page->DeleteLink()->isEnabled());
    page->SelectCell(page->FirstDayCell + 7);
    QVERIFY(page->DeleteLink()->isEnabled());
    page->FirstDayCell = -1;  // during a fill nothing is selected
    QVERIFY(!page->MarkSelectedDay(8));
  }

  void legendAndHeaders() {
    page->Fill(Date(2026, 12, 1), Date(1950, 1, 1));  // two-digit lunar days, two signs
    // The course words say what the panel says for the same sign.
    QCOMPARE(SignLegend::Caption(1), QString("Овен (Луна восходящая / Дни тепла)"));
    QCOMPARE(SignLegend::Caption(3), QString("Близнецы (Луна восходящая / Дни света)"));
    QCOMPARE(SignLegend::Caption(9), QString("Стрелец (Луна нисходящая / Дни тепла)"));
    QCOMPARE(SignLegend::Caption(12), QString("Рыбы (Луна восходящая / Дни воды)"));
    // Each caption must carry the engine's course word, lowercased, for its sign.
    for (int sign = 1; sign <= 12; ++sign) {
      const std::string_view word = MoonCourse(sign).word;
      const QString course = QString::fromUtf8(word.data(), qsizetype(word.size())).toLower();
      QVERIFY2(SignLegend::Caption(sign).contains("(Луна " + course + " / "),
               qPrintable(SignLegend::Caption(sign)));
    }
    // The legend is found by its object name, and each sign's caption rectangle must lie inside
    // it.
    auto* legend = window->findChild<SignLegend*>("Frame5");
    for (int sign = 1; sign <= 12; ++sign) {
      QVERIFY(legend->rect().contains(legend->CaptionRect(sign)));
    }
    // Column 6 is Sunday when columns count from Monday, as in layoutOfTheMonth, and its header
    // must be dark red.
    QCOMPARE(window->findChild<QLabel*>("Label_day_6")->palette().color(QPalette::WindowText),
             QColor(192, 0, 0));
    // Every text of the page fits its label.
    for (QLabel* label : window->findChildren<QLabel*>()) {
      // Empty labels are skipped, and so are wrapped ones, whose text may span several lines wider
      // than the label.
      if (label->text().isEmpty() || label->wordWrap()) continue;
      QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
               qPrintable(label->objectName() + ": " + label->text()));
    }
  }
};

// QTEST_MAIN supplies a main with a QApplication, which the widgets need. The moc include below is
// required because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(MonthGridTest)
#include "month_grid_test.moc"
