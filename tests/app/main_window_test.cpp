// The main window under the offscreen platform: the daily panel and the
// navigation of the top bar, in Moscow time.
#include "app/main_window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <set>

#include "engine/date_text.h"
#include "engine/ecliptic_marker.h"
#include "engine/lunar_day.h"
#include "engine/precise_phases.h"
#include "engine/traditional_lunar_day.h"
#include "engine/zodiac.h"
#include "ui/twips.h"

using namespace selenar;

// Registering SerialDate as a metatype lets the _data functions use it as a QTest column type and
// lets QFETCH read it back.
Q_DECLARE_METATYPE(selenar::SerialDate)

namespace {

// Builds a local moment from calendar fields. The time defaults to noon, so a date-only call such
// as At(2006, 3, 15) means 15.03.2006 12:00:00.
SerialDate At(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
  return SerialDate::FromFields(y, mo, d, h, mi, s);
}

// A missing label yields the text "<no Name>" instead of a null dereference, so a comparison fails
// and shows the absent object name.
QString Text(QWidget* root, const char* name) {
  auto* label = root->findChild<QLabel*>(name);
  return label ? label->text() : QString("<no %1>").arg(name);
}

// The engine returns std::string texts; fromStdString reads them as UTF-8, which keeps the
// Cyrillic labels intact for comparison.
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Qt Test runs init before every test function, so each test gets a new window, settings file and
// spy, and signal counts start at zero.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Holds settings.ini and Current_page.html for the current test only.
  std::unique_ptr<QTemporaryDir> folder;
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<MainWindow> window;
  // Counts dayCalculated emissions, which tells how many computations ran; last().at(0) holds the
  // DayValues of the most recent one.
  std::unique_ptr<QSignalSpy> computed;

  // Selects a moment as the navigation does, then computes it.
  void Select(SerialDate moment) {
    window->SetTime(moment);
    // Tests rely on each Select causing exactly one dayCalculated for a new moment, as
    // calculateComputesOncePerMoment checks.
    window->DayChanged();
  }

 private slots:
  void init() {
    folder = std::make_unique<QTemporaryDir>();
    store = std::make_unique<SettingsStore>(folder->filePath("settings.ini"));
    window = std::make_unique<MainWindow>(*store, SELENAR_DATA_DIR,
                                          folder->filePath("Current_page.html"));
    // The spy is attached before show(), so a computation triggered while showing the window is
    // counted too.
    computed = std::make_unique<QSignalSpy>(window.get(), &MainWindow::dayCalculated);
    window->show();
  }

  void panelShowsMoonriseAndMoonset() {
    // TZ=Europe/Moscow and no place stored: Moscow.
    Select(At(2026, 12, 12, 12));
    // Only the prefix "18:4" is matched, so the moonset is pinned to 18:40–18:49 without fixing
    // the last minute digit.
    QVERIFY(Text(window.get(), "LabelRiseSet").startsWith("Восход 11:36 · заход 18:4"));
    const QString tip = window->findChild<QLabel*>("Label6")->toolTip();
    QVERIFY2(tip.contains("От восхода Луны: 5-й, с 12.12 11:36"), qPrintable(tip));
    QVERIFY2(tip.contains("Место: Москва"), qPrintable(tip));
    // The lunar day itself still counts from the new moon.
    QCOMPARE(Text(window.get(), "Label6"), QString("4"));
  }

  void moonModelOptionsReachEveryView() {
    // 12.12.2026 12:00 in Moscow: the fourth day from the new moon, the fifth
    // from moonrise (since 11:36).
    Select(At(2026, 12, 12, 12));
    // The place is read before toggling the option, so the expected counts below use the same
    // location the window uses.
    const GeoPlace moscow = window->CurrentPlace().geo;
    // One trigger of the moonrise option must reach the panel label, the emitted day-page values,
    // the rise/set label and the tray tooltip.
    window->FromMoonriseAction()->trigger();
    QCOMPARE(Text(window.get(), "Label6"), QString("5"));
    QCOMPARE(computed->last().at(0).value<DayValues>().keys.md, 5);  // the day page
    QVERIFY(Text(window.get(), "LabelRiseSet").endsWith("\nс 12.12 11:36"));
    QVERIFY(window->Tray1()->ToolTip().startsWith("5 л/д"));

    // Every cell of the month counts from moonrise, and the count differs
    // from the original one somewhere in the month.
    CalendarPage* page = window->Calendar();
    int differing = 0;
    // Day 1 maps to cell FirstDayCell, so 12 December is FirstDayCell + 11.
    for (int day = 1; day <= 31; ++day) {
      const SerialDate endOfDay = At(2026, 12, day, 23, 30);
      // Each cell's expected number is the moonrise-based day at 23:30 local time of that date,
      // converted to universal time before the engine call.
      const int expected = TraditionalLunarDay(LocalToUniversal(endOfDay), moscow).number;
      const DayCell* cell = page->Cell(page->FirstDayCell + day - 1);
      QCOMPARE(cell->GetNewMoonDay(), expected);
      // The new-moon count of the same date at midnight is the original value; at least one
      // differing day shows the option really changed the month view.
      if (expected != LunarDaysOfDate(At(2026, 12, day, 0)).secondLunarDay) ++differing;
    }
    QVERIFY(differing > 0);

    window->PreciseAction()->trigger();
    const DayValues precise = computed->last().at(0).value<DayValues>();
    // With precise phases on, the shown next full moon must equal the precise engine result for
    // the UT moment, converted back to local and compared as a raw serial value.
    QCOMPARE(precise.nextFullMoon.value,
             UniversalToLocal(PreciseNextFullMoon(precise.momentUT)).value);

    // Both off: the original values again.
    window->FromMoonriseAction()->trigger();
    window->PreciseAction()->trigger();
    QCOMPARE(Text(window.get(), "Label6"), QString("4"));
    QCOMPARE(page->Cell(page->FirstDayCell + 11)->GetNewMoonDay(),
             LunarDaysOfDate(At(2026, 12, 12, 0)).secondLunarDay);
  }

  void dayCellTooltipGivesMoonriseAndMoonset() {
    Select(At(2026, 12, 12, 12));
    window->ShowCalen();
    CalendarPage* page = window->Calendar();
    DayCell* cell = page->Cell(page->FirstDayCell + 11);
    // Sends the ToolTip help event that hovering would produce at (5, 5) inside the 12 December
    // cell; the shown text is then read from QToolTip.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), cell->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(cell, &help);
    QVERIFY2(QToolTip::text().startsWith("Восход 11:36 · заход 18:4"),
             qPrintable(QToolTip::text()));
  }

  void calculateComputesOncePerMoment() {
    Select(At(2006, 3, 15));
    QCOMPARE(computed->count(), 1);
    // Recomputing the same moment, by calculate or by DayChanged, must not emit again: the count
    // stays at 1.
    window->calculate();
    window->DayChanged();
    QCOMPARE(computed->count(), 1);
  }

  void guardsKeepComputationsOut() {
    window->SetTime(At(2006, 3, 15));
    // Each guard is tested alone: with readyMarker empty nothing is computed, with it set but Busy
    // true still nothing, and only with both cleared one emission follows.
    window->readyMarker.clear();
    window->calculate();
    QCOMPARE(computed->count(), 0);
    window->readyMarker = "ok";
    window->Busy = true;
    window->calculate();
    QCOMPARE(computed->count(), 0);
    window->Busy = false;
    window->calculate();
    QCOMPARE(computed->count(), 1);
  }

  void panelShowsTheEngineValues_data() {
    QTest::addColumn<SerialDate>("moment");
    QTest::newRow("new moon evening") << At(2000, 1, 6, 21, 14);
    QTest::newRow("full moon day") << At(2000, 1, 21, 9, 30);
    QTest::newRow("waning, descending") << At(2006, 3, 15);
    QTest::newRow("summer time") << At(2010, 7, 1, 8, 45);
  }
  // With the moonrise option off, as in fresh settings, Label6 must match the new-moon day in
  // Label5.
  void panelShowsTheEngineValues() {
    QFETCH(SerialDate, moment);
    Select(moment);
    // The engine is called directly on the same local moment, so every panel text is checked
    // against an independent computation.
    const DayValues v = ComputeDayValues(moment);
    QCOMPARE(Text(window.get(), "Label5"), QString::number(int(v.lunarDay)));
    QCOMPARE(Text(window.get(), "Label6"), Text(window.get(), "Label5"));
    QCOMPARE(Text(window.get(), "Label73"), FromUtf8(v.visibilityText));
    QCOMPARE(Text(window.get(), "Label3"), FromUtf8(v.signPosition));
    QCOMPARE(Text(window.get(), "Label10"), FromUtf8(v.signPosition));
    // The engine's phase text uses CRLF line breaks, while the label holds plain LF.
    QCOMPARE(Text(window.get(), "Label14"), FromUtf8(v.phaseText).replace("\r\n", "\n"));
    QCOMPARE(Text(window.get(), "Label22"), FromUtf8(v.elementText));
    QCOMPARE(Text(window.get(), "Label1"), FromUtf8(GeneralDateText(v.previousNewMoon)));
    QCOMPARE(Text(window.get(), "Label2"), FromUtf8(GeneralDateText(v.nextNewMoon)));
    QCOMPARE(Text(window.get(), "Label12"), FromUtf8(GeneralDateText(v.previousFullMoon)));
    QCOMPARE(Text(window.get(), "Label11"), FromUtf8(GeneralDateText(v.nextFullMoon)));
    QCOMPARE(window->findChild<QLabel*>("Label4")->toolTip(), FromUtf8(v.signPosition));
    // 181 shadow lines are expected for every row, whatever the phase.
    QCOMPARE(window->Panel()->Phase()->ShadowLineCount(), 181);
    const auto values = computed->last().at(0).value<DayValues>();
    QCOMPARE(values.tooltip, v.tooltip);
  }

  // The longest texts: a full moon with 100 %, the longest sign name, late hours.
  void textsFitTheirLabels_data() {
    QTest::addColumn<SerialDate>("moment");
    QTest::newRow("full moon") << At(2000, 1, 21, 9, 30);
    QTest::newRow("Scorpio") << At(2006, 1, 23, 23, 59);
    QTest::newRow("new moon") << At(2000, 1, 6, 21, 14);
  }
  // For each named label, every line must be no wider than the label, and the line count times the
  // line spacing must fit its height with 2 px slack.
  void textsFitTheirLabels() {
    QFETCH(SerialDate, moment);
    Select(moment);
    for (const char* name : {"Label9", "Label6", "Label73", "Label13", "Label1", "Label2",
                             "Label12", "Label11", "Label10", "Label23", "Label4"}) {
      auto* label = window->findChild<QLabel*>(name);
      QVERIFY2(label != nullptr, name);
      for (const QString& line : label->text().split('\n')) {
        QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->width(),
                 qPrintable(QString("%1: '%2'").arg(name, line)));
      }
      // For example, a two-line text needs twice the line spacing within height + 2.
      const int lines = label->text().count('\n') + 1;
      QVERIFY2(label->fontMetrics().lineSpacing() * lines <= label->height() + 2, name);
    }
  }

  // Stepping six hours at a time from 1 January 2006 continues until 12 distinct sign numbers have
  // been seen; only the first moment in each sign is selected.
  void arrowsAndCourseKeyFollowTheSign() {
    // One moment in each sign, found by stepping through January 2006.
    std::set<int> seen;
    for (SerialDate t = At(2006, 1, 1); seen.size() < 12; t = t.AddMinutes(6 * 60)) {
      const int sign = MoonSign(LocalToUniversal(t));
      if (!seen.insert(sign).second) continue;
      Select(t);
      // Signs up to 3 and from 10 count as ascending. Sign 10 shows Image4 with Vn 1 and a tooltip
      // ending "Восходящая"; sign 4 shows Image3 with Vn 2 and "Нисходящая".
      const bool ascending = sign <= 3 || sign >= 10;
      QCOMPARE(window->findChild<QLabel*>("Image4")->isVisible(), ascending);
      QCOMPARE(window->findChild<QLabel*>("Image3")->isVisible(), !ascending);
      const auto values = computed->last().at(0).value<DayValues>();
      QCOMPARE(values.keys.Vn, ascending ? 1 : 2);
      QVERIFY(values.tooltip.ends_with(ascending ? "Восходящая" : "Нисходящая"));
    }
  }

  void eclipticMarkerAndSignPictureCache() {
    Select(At(2006, 3, 15));
    DailyPanel* panel = window->Panel();
    // The cache holds the sign picture last drawn; a later hour in the same sign must not repaint
    // it.
    QCOMPARE(panel->SignPictureCache(), QString("6"));
    const int paints = panel->SignPicturePaints();
    Select(At(2006, 3, 15, 13));  // same sign: no repaint
    QCOMPARE(panel->SignPicturePaints(), paints);

    window->mnuEcliptic_Click();  // on: the wheel and the marker
    QVERIFY(window->EclipticAction()->isChecked());
    // With the ecliptic wheel on, the cache reads "-1" and the marker sits where
    // EclipticMarkerTopLeft puts it for the emitted longitude and 240 by 240, converted from twips
    // to pixels.
    QCOMPARE(panel->SignPictureCache(), QString("-1"));
    auto* marker = window->findChild<QLabel*>("Image111");
    QVERIFY(marker->isVisible());
    const auto values = computed->last().at(0).value<DayValues>();
    const TwipPoint expected = EclipticMarkerTopLeft(values.longitude, 240, 240);
    QCOMPARE(marker->pos(), QPoint(Px(expected.x), Px(expected.y)));

    const int wheelPaints = panel->SignPicturePaints();
    window->mnuEcliptic_Click();  // off again: the sign picture comes back, same sign
    QVERIFY(!marker->isVisible());
    // Turning the wheel off repaints the sign picture exactly once and restores the cache to "6".
    QCOMPARE(panel->SignPicturePaints(), wheelPaints + 1);
    QCOMPARE(panel->SignPictureCache(), QString("6"));
  }

  void monthChangeLowersAMissingDay() {
    Select(At(2006, 3, 31, 14, 35, 20));
    // 31 March plus one month gives 30 April, because April has no 31st; the time of day,
    // including seconds, is kept.
    window->MonthPickerWidget()->stepBy(1);
    QCOMPARE(window->SelectedMoment(), At(2006, 4, 30, 14, 35, 20));
    QCOMPARE(window->MonthPickerWidget()->text(), QString("Апрель"));
    QCOMPARE(window->LastDate, window->SelectedMoment());
    QTest::keyClick(window->MonthPickerWidget(), Qt::Key_Down);  // the keys step it too
    // Stepping back keeps the lowered day: 30 April goes to 30 March, not 31 March.
    QCOMPARE(window->SelectedMoment(), At(2006, 3, 30, 14, 35, 20));
    QCOMPARE(window->MonthPickerWidget()->text(), QString("Март"));
  }

  void yearChangeLowersTheLeapDay() {
    Select(At(2004, 2, 29));
    window->YearPicker()->stepBy(1);
    // 29.02.2004 plus one year falls on 28.02.2005, since 2005 is not a leap year.
    QCOMPARE(window->SelectedMoment(), At(2005, 2, 28));
  }

  void timeChangeKeepsTheSeconds() {
    Select(At(2006, 3, 15, 14, 35, 20));
    // The picker supplies hours and minutes only; the previous seconds survive, so 14:35:20
    // becomes 9:05:20.
    window->TimePicker()->SetMoment(At(2006, 3, 15, 9, 5));
    QCOMPARE(window->SelectedMoment(), At(2006, 3, 15, 9, 5, 20));
  }

  // Every minute of the day can be reached by stepping and by typing, also
  // with seconds in the moment and on the last selectable day.
  void lastMinuteOfTheDayIsSelectable_data() {
    QTest::addColumn<SerialDate>("start");
    QTest::newRow("ordinary day") << At(2006, 3, 15, 23, 58, 30);
    QTest::newRow("last day") << At(2100, 12, 31, 23, 58, 30);
    QTest::newRow("first day") << At(1900, 1, 1, 23, 58, 30);
  }
  void lastMinuteOfTheDayIsSelectable() {
    QFETCH(SerialDate, start);
    // From 23:58:30, one minute on gives 23:59:30; both stepping and typing must reach that text,
    // also on the first and last days of the range.
    const QString expected = FromUtf8(GeneralDateText(start.AddMinutes(1)));
    MomentPicker* time = window->TimePicker();
    Select(start);
    time->setCurrentSection(QDateTimeEdit::MinuteSection);
    time->stepBy(1);
    QCOMPARE(FromUtf8(GeneralDateText(window->SelectedMoment())), expected);

    Select(start);
    window->activateWindow();
    // Key clicks need an active window to land in the focused picker.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    time->setFocus();
    time->setSelectedSection(QDateTimeEdit::MinuteSection);
    QTest::keyClicks(time, "59");
    // The time picker shows hours and minutes as "HH : MM", with spaces around the colon.
    QCOMPARE(time->text(), QString("23 : 59"));
    QCOMPARE(FromUtf8(GeneralDateText(window->SelectedMoment())), expected);
  }

  void dayArrowsCrossTheYear() {
    Select(At(2006, 12, 31, 23, 10, 5));
    // 31.12.2006 23:10:05 steps to 01.01.2007 with the same time, and both the month and year
    // pickers follow.
    window->NextDay();
    QCOMPARE(window->SelectedMoment(), At(2007, 1, 1, 23, 10, 5));
    QCOMPARE(window->MonthPickerWidget()->text(), QString("Январь"));
    QCOMPARE(window->YearPicker()->text(), QString("2007"));
    QCOMPARE(window->LastDate, window->SelectedMoment());
    window->PreviousDay();
    QCOMPARE(window->SelectedMoment(), At(2006, 12, 31, 23, 10, 5));
  }

  void linkJumpCarriesTheSeconds() {
    Select(At(2000, 1, 10));
    auto* link = window->findChild<LinkLabel*>("Label11");  // next full moon
    const QString text = link->text();
    // The link text includes seconds, and the jump must carry them into every picker and into
    // LastDate.
    QCOMPARE(text, QString("21.01.2000 7:41:27"));
    QTest::mouseClick(link, Qt::LeftButton);
    const SerialDate target = At(2000, 1, 21, 7, 41, 27);
    QCOMPARE(window->SelectedMoment(), target);
    QCOMPARE(window->MonthPickerWidget()->Moment(), target);
    QCOMPARE(window->YearPicker()->Moment(), target);
    QCOMPARE(window->TimePicker()->Moment(), target);
    // The picker pads the hour: 7:41 is shown as "07 : 41".
    QCOMPARE(window->TimePicker()->text(), QString("07 : 41"));
    QCOMPARE(window->LastDate, target);
  }

  // Ten lunations forward by a "next" link, then back by its "previous" link:
  // every jump moves on by one lunation and the way back retraces it.
  void phaseLinksWalkTenLunations_data() {
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("previous");
    QTest::newRow("new moons") << "Label2"
                               << "Label1";
    QTest::newRow("full moons") << "Label11"
                                << "Label12";
  }
  void phaseLinksWalkTenLunations() {
    QFETCH(QString, next);
    QFETCH(QString, previous);
    Select(At(2026, 11, 20));
    auto* nextLink = window->findChild<LinkLabel*>(next);
    auto* previousLink = window->findChild<LinkLabel*>(previous);
    QStringList visited;
    for (int step = 0; step < 10; ++step) {
      const SerialDate before = window->SelectedMoment();
      QTest::mouseClick(nextLink, Qt::LeftButton);
      const double days = window->SelectedMoment().value - before.value;
      // The first jump may be short, because the next phase can be near the 20 November 2026
      // start; every later jump must span 29.2–29.9 days.
      QVERIFY2(days > (step == 0 ? 0.0 : 29.2) && days < 29.9,
               qPrintable(QString("step %1: %2 days").arg(step).arg(days)));
      visited << FromUtf8(GeneralDateText(window->SelectedMoment()));
    }
    // Nine "previous" clicks go from the tenth visited moment back to the first, and each must
    // land exactly on the moment recorded on the way forward.
    for (int step = 8; step >= 0; --step) {
      QTest::mouseClick(previousLink, Qt::LeftButton);
      QCOMPARE(FromUtf8(GeneralDateText(window->SelectedMoment())), visited[step]);
    }
  }

  void nowRecomputesEvenInTheSameSecond() {
    window->Now();
    // Unlike calculate on an unchanged moment, two calls to Now within the same second must
    // produce two computations.
    window->Now();
    QCOMPARE(computed->count(), 2);
    QVERIFY(!window->NowLink()->toolTip().isEmpty());
  }

  void arrowKeysMoveBetweenThePickers() {
    Select(At(2006, 3, 15));
    window->activateWindow();
    QWidget* day = window->findChild<QWidget*>("DTPicker1");
    QWidget* month = window->findChild<QWidget*>("DTPicker2");
    QWidget* year = window->findChild<QWidget*>("DTPicker3");
    day->setFocus();
    QTest::keyClick(day, Qt::Key_Right);
    // QTRY_VERIFY polls because the focus change may not be complete right after the key event.
    QTRY_VERIFY(month->hasFocus());
    QTest::keyClick(month, Qt::Key_Right);
    QTRY_VERIFY(year->hasFocus());
    QTest::keyClick(year, Qt::Key_Left);
    QTRY_VERIFY(month->hasFocus());
    QTest::keyClick(month, Qt::Key_Left);
    QTRY_VERIFY(day->hasFocus());
    QCOMPARE(window->SelectedMoment(), At(2006, 3, 15));  // moving the focus changes nothing
  }

  // A click or Tab into a picker selects its field, so typing replaces it.
  void typingIntoAPickerReplacesItsValue() {
    Select(At(2006, 3, 12));
    window->activateWindow();
    auto* day = window->findChild<QWidget*>("DTPicker1");
    QLineEdit* dayEdit = day->findChild<QLineEdit*>();
    // Twice: into the field from elsewhere, and again where it has the focus.
    for (const int target : {15, 17}) {
      window->TimePicker()->setFocus(Qt::OtherFocusReason);
      QTRY_VERIFY(window->TimePicker()->hasFocus());
      // Between the two digits, where a click leaves the cursor.
      const QPoint between(dayEdit->fontMetrics().horizontalAdvance("1") + 3,
                           dayEdit->height() / 2);
      // The first click enters the field from the time picker, and the second clicks again while
      // it has focus; in both cases the whole day field must be selected so that "15" or "17"
      // replaces it.
      QTest::mouseClick(dayEdit, Qt::LeftButton, {}, between);
      QTest::mouseClick(dayEdit, Qt::LeftButton, {}, between);
      QTRY_VERIFY(day->hasFocus());
      QTest::keyClicks(day, QString::number(target));
      QCOMPARE(window->SelectedMoment(), At(2006, 3, target));
    }

    auto* year = window->findChild<QWidget*>("DTPicker3");
    // Entering the year by Tab must also select it: typing "2010" gives 17.03.2010.
    year->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(year->hasFocus());
    QTest::keyClicks(year, "2010");
    QCOMPARE(window->SelectedMoment(), At(2010, 3, 17));
  }

  void nowTooltipFollowsTheClockWhileThePanelStays() {
    Select(At(2006, 3, 15));
    const QString first = window->NowLink()->toolTip();
    // Waits up to 2.5 s for the tooltip to change with the clock; the count staying at 1 shows the
    // tick does not recompute the panel.
    QTRY_VERIFY_WITH_TIMEOUT(window->NowLink()->toolTip() != first, 2500);
    QCOMPARE(computed->count(), 1);
  }

  void movesOutsideTheRangeKeepTheMoment_data() {
    QTest::addColumn<SerialDate>("start");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("link");
    // Each row starts on a range edge. A day step out of the range, a link just outside it, and an
    // unparsable link must all leave the moment unchanged.
    QTest::newRow("before 1900") << At(1900, 1, 1, 5) << -1 << "31.12.1899 12:00:00";
    QTest::newRow("after 2100") << At(2100, 12, 31, 5) << 1 << "01.01.2101 3:00:00";
  }
  void movesOutsideTheRangeKeepTheMoment() {
    QFETCH(SerialDate, start);
    QFETCH(int, days);
    QFETCH(QString, link);
    Select(start);
    days < 0 ? window->PreviousDay() : window->NextDay();
    QCOMPARE(window->SelectedMoment(), start);
    window->GotoDate(link);
    QCOMPARE(window->SelectedMoment(), start);
    window->GotoDate("garbage");
    QCOMPARE(window->SelectedMoment(), start);
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
