// The calendar page inside the main window: the handlers that refill and
// mark the grid, the month arrows, the cell events and the note commands.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "tests/support/double_click.h"
#include "tests/support/fresh_window.h"
#include "tests/support/selected_cell.h"

using namespace selenar;

// Registers SerialDate with Qt's meta-type system so the QTest data columns in monthArrows_data
// can carry it.
Q_DECLARE_METATYPE(selenar::SerialDate)

namespace {

// Builds a local moment, at noon unless told otherwise; the checks below compare whole moments, so
// hour, minute and second must match too.
SerialDate At(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
  return SerialDate::FromFields(y, mo, d, h, mi, s);
}

}  // namespace

class CalendarWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<MainWindow> window;
  CalendarPage* page = nullptr;

  // Sets the moment, then calls ShowCalen, the handler these tests rely on to refill and mark the
  // grid for it.
  void Select(SerialDate moment) {
    window->SetTime(moment);
    window->ShowCalen();
  }
  // Day d sits at FirstDayCell + d - 1, because the cells before the first weekday of the month
  // hold no day; for March 2006, which begins on a Wednesday, day 1 is cell 2.
  DayCell* CellOfDay(int day) const { return page->Cell(page->FirstDayCell + day - 1); }

 private slots:
  void init() {
    // The window is rebuilt for each test, so the page pointer must be fetched again from the new
    // one.
    testing::OpenFreshWindow(folder, store, window);
    page = window->Calendar();
  }

  // Every control of the task pane lies inside its box, clear of the border.
  void taskPaneControlsStayInsideTheirBox() {
    QTest::mousePress(window->Tabs()->ClickArea(1), Qt::LeftButton);
    auto* box = window->findChild<QWidget*>("Shape3");
    QVERIFY(box);
    // The box shrunk by two pixels on every side; a control's rectangle must fit wholly inside it,
    // so one that touches the border fails.
    const QRect inside = box->geometry().adjusted(2, 2, -2, -2);
    for (const char* name : {"Combo2", "Combo3", "Label70", "List1", "Image19", "Process1"}) {
      auto* control = window->findChild<QWidget*>(name);
      QVERIFY2(control, name);
      QVERIFY2(inside.contains(control->geometry()), name);
    }
  }

  void showingTheCalendarTabFillsTheGrid() {
    window->SetTime(At(2006, 3, 15, 14, 35));
    // After SetTime alone the grid is still hidden; pressing the calendar tab's click area (index
    // 1) is what shows and fills it.
    QVERIFY(page->Grid()->isHidden());
    QTest::mousePress(window->Tabs()->ClickArea(1), Qt::LeftButton);
    QVERIFY(page->Grid()->isVisible());
    QCOMPARE(page->MonthCaption()->text(), QString("Март 2006"));
    QCOMPARE(SelectedCell(page), CellOfDay(15));
    QCOMPARE(window->BalloonState, 200);
  }

  void monthArrows_data() {
    QTest::addColumn<SerialDate>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<SerialDate>("expected");
    QTest::addColumn<QString>("caption");
    // Each row traces one case: 31 January plus a month has no 31 February, so the day drops to 28
    // and the time 9:05:07 is kept; 31 March 2008 minus one lands on 29 February of the leap year;
    // December steps into January of the next year; at the range ends the moment stays put.
    QTest::newRow("next from 31 January")
        << At(2006, 1, 31, 9, 5, 7) << 1 << At(2006, 2, 28, 9, 5, 7) << "Февраль 2006";
    QTest::newRow("previous from 31 March, leap year")
        << At(2008, 3, 31) << -1 << At(2008, 2, 29) << "Февраль 2008";
    QTest::newRow("next from December")
        << At(2006, 12, 10) << 1 << At(2007, 1, 10) << "Январь 2007";
    QTest::newRow("next from November 2100")
        << At(2100, 11, 30) << 1 << At(2100, 12, 30) << "Декабрь 2100";
    QTest::newRow("next from December 2100")
        << At(2100, 12, 31) << 1 << At(2100, 12, 31) << "Декабрь 2100";
    QTest::newRow("previous from January 1900")
        << At(1900, 1, 1) << -1 << At(1900, 1, 1) << "Январь 1900";
  }
  void monthArrows() {
    QFETCH(SerialDate, start);
    QFETCH(int, step);
    QFETCH(SerialDate, expected);
    QFETCH(QString, caption);
    Select(start);
    QSignalSpy computed(window.get(), &MainWindow::dayCalculated);
    QTest::mousePress(step > 0 ? page->NextMonthArrow() : page->PreviousMonthArrow(),
                      Qt::LeftButton);
    QCOMPARE(window->SelectedMoment(), expected);
    QCOMPARE(window->MonthPickerWidget()->Moment().Fields().month, expected.Fields().month);
    QCOMPARE(window->YearPicker()->Moment().Fields().year, expected.Fields().year);
    QCOMPARE(page->MonthCaption()->text(), caption);
    QCOMPARE(SelectedCell(page), CellOfDay(expected.Fields().day));
    // At the range ends the arrow leaves the moment unchanged and nothing is computed; otherwise
    // exactly one computation follows.
    QCOMPARE(computed.count(), expected == start ? 0 : 1);
    QCOMPARE(window->LastDate, window->SelectedMoment());
  }

  void nothingIsFilledWhileThePickersDisagree() {
    Select(At(2006, 3, 15));
    // With readyMarker cleared and the year picker moved to 2007 while the selection stays in
    // March 2006, ShowCalen must leave the grid as it was; the marker is set back to "ok" at the
    // end.
    window->readyMarker.clear();
    window->YearPicker()->SetMoment(At(2007, 3, 15));
    window->ShowCalen();
    QCOMPARE(page->MonthCaption()->text(), QString("Март 2006"));
    QCOMPARE(CellOfDay(1), page->Cell(2));  // March 2006 begins on a Wednesday
    window->readyMarker = "ok";
  }

  void handlersRefillTheGrid() {
    Select(At(2006, 12, 31, 23, 10));
    window->NextDay();
    QCOMPARE(page->MonthCaption()->text(), QString("Январь 2007"));
    // 1 January 2007 is a Monday, so its cell is the very first one.
    QCOMPARE(SelectedCell(page), page->Cell(0));  // 1 January 2007 is a Monday
    // Stepping the month picker from January by 2 gives March, and the year picker's -1 gives
    // 2006; each handler refills the grid.
    window->MonthPickerWidget()->stepBy(2);
    QCOMPARE(page->MonthCaption()->text(), QString("Март 2007"));
    window->YearPicker()->stepBy(-1);
    QCOMPARE(page->MonthCaption()->text(), QString("Март 2006"));
    // GotoDate takes the moment as a "dd.MM.yyyy H:mm:ss" string.
    window->GotoDate("21.01.2000 7:41:27");
    QCOMPARE(page->MonthCaption()->text(), QString("Январь 2000"));
    QCOMPARE(SelectedCell(page), CellOfDay(21));
    window->Now();
    const CalendarFields today = window->SelectedMoment().Fields();
    QCOMPARE(SelectedCell(page), CellOfDay(today.day));
  }

  void aClickSelectsTheDayAndADoubleClickEditsIt() {
    Select(At(2006, 3, 15, 14, 35));
    QSignalSpy computed(window.get(), &MainWindow::dayCalculated);
    DayCell* cell = CellOfDay(5);
    // A press on the day text selects that day, keeps the time 14:35 and computes once.
    QTest::mousePress(cell->DayText(), Qt::LeftButton);
    QCOMPARE(window->SelectedMoment(), At(2006, 3, 5, 14, 35));
    QCOMPARE(SelectedCell(page), cell);
    QCOMPARE(computed.count(), 1);

    // The editor opens for the clicked day; Ok stores the note and marks the cell.
    QString caption;
    // The zero-delay timer fires while the modal editor's loop is running under DoubleClick, so it
    // can fill in the text and press Ok; if no FormDesc is up, the caption stays empty and the
    // check after it fails.
    QTimer::singleShot(0, [&] {
      auto* editor = qobject_cast<FormDesc*>(QApplication::activeModalWidget());
      if (editor == nullptr) return;
      caption = editor->windowTitle();
      editor->Text()->setPlainText("Праздник");
      QTest::mouseClick(editor->OkLink(), Qt::LeftButton);
    });
    DoubleClick(CellOfDay(8)->DayText());
    QCOMPARE(caption, QString("8 марта 2006 - заметки дня"));
    QCOMPARE(window->SelectedMoment(), At(2006, 3, 8, 14, 35));
    QVERIFY(CellOfDay(8)->IsMarked());
    QCOMPARE(CellOfDay(8)->Tag, QString("Праздник"));
    QVERIFY(page->DeleteLink()->isEnabled());
    // A second store opened on the same settings file proves that the note reached the file, under
    // the key "08.03.2006" in the Descriptions section.
    SettingsStore fresh(folder.filePath("settings.ini"));
    QCOMPARE(fresh.ReadSetting("Descriptions", "08.03.2006", ""), QString("Праздник"));

    // A cell without a day does nothing.
    QTest::mousePress(page->Cell(0)->Frame(), Qt::LeftButton);
    // Cell 0 lies before 1 March and holds no day, so a press and release on its frame must leave
    // the selection as it was.
    QTest::mouseRelease(page->Cell(0)->Frame(), Qt::LeftButton);
    QCOMPARE(window->SelectedMoment(), At(2006, 3, 8, 14, 35));
  }

  void deleteRemovesTheMarkAndDisablesTheCommand() {
    Select(At(2006, 3, 5));
    window->Notes().SaveNote(At(2006, 3, 5), "note");
    window->ShowCalen();
    QVERIFY(page->DeleteLink()->isEnabled());
    // Answers Yes to the confirmation that the delete link raises.
    QTimer::singleShot(0, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box != nullptr) box->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(page->DeleteLink(), Qt::LeftButton);
    QVERIFY(!CellOfDay(5)->IsMarked());
    QVERIFY(!page->DeleteLink()->isEnabled());
  }

  void enterInTheDeleteQuestionKeepsTheNote() {
    Select(At(2006, 3, 5));
    window->Notes().SaveNote(At(2006, 3, 5), "note");
    window->ShowCalen();
    bool asked = false, noIsDefault = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      asked = true;
      // No must be the default, so Return keeps the note; if the box is still open after Return,
      // done(Cancel) closes it so the click returns.
      noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
      QTest::keyClick(box, Qt::Key_Return);
      if (box->isVisible()) box->done(QMessageBox::Cancel);  // not to hang the test
    });
    QTest::mouseClick(page->DeleteLink(), Qt::LeftButton);
    QVERIFY(asked);
    QVERIFY(noIsDefault);
    QVERIFY(CellOfDay(5)->IsMarked());
    QCOMPARE(window->Notes().ReadNote(At(2006, 3, 5)), QString("note"));
  }

  void arrowsAndCommandsTakeTheirHighlightFrames() {
    HighlightFrames* frames = window->Highlights();
    QTest::mousePress(window->Tabs()->ClickArea(1), Qt::LeftButton);
    // Frame 2 serves the month arrows and frame 3 the commands; each shown frame is the control's
    // geometry grown by 3 pixels on every side.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(page->NextMonthArrow(), &enter);
    QCOMPARE(frames->Frame(2)->geometry(),
             page->NextMonthArrow()->geometry().adjusted(-3, -3, 3, 3));
    QCoreApplication::sendEvent(page->EditLink(), &enter);
    QCOMPARE(frames->Frame(3)->geometry(), page->EditLink()->geometry().adjusted(-3, -3, 3, 3));
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                     {});
    QCoreApplication::sendEvent(page->MonthCaption(), &move);
    // Moving over the caption, which has no frame of its own, parks frame 2 at (-289, -45), the
    // position that oneHighlightFrameAtATime counts as not shown.
    QCOMPARE(frames->Frame(2)->pos(), QPoint(-289, -45));
  }

  // One frame at a time, gone with the pointer, and none on a command that
  // cannot be used.
  void oneHighlightFrameAtATime() {
    HighlightFrames* frames = window->Highlights();
    QTest::mousePress(window->Tabs()->ClickArea(1), Qt::LeftButton);
    const auto shown = [frames] {
      int count = 0;
      // Counts the frames 0 to 3 that are away from the parked position.
      for (int i = 0; i < 4; ++i) count += frames->Frame(i)->pos() != QPoint(-289, -45);
      return count;
    };
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window->NowLink(), &enter);
    QCoreApplication::sendEvent(page->NextMonthArrow(), &enter);
    QCoreApplication::sendEvent(page->EditLink(), &enter);
    // Entering three controls in a row leaves only the last one's frame.
    QCOMPARE(shown(), 1);
    QCOMPARE(frames->Frame(3)->geometry(), page->EditLink()->geometry().adjusted(-3, -3, 3, 3));
    QCoreApplication::sendEvent(page->EditLink(), &leave);
    QCOMPARE(shown(), 0);

    // The options menu opened from its link takes the frame away with the pointer.
    auto* settingsLink = window->findChild<QWidget*>("Label20");
    QCoreApplication::sendEvent(settingsLink, &enter);
    QCOMPARE(shown(), 1);
    window->ShowOptionsMenu();
    // Opening the options menu takes the link's frame away even though no Leave event was sent.
    QCOMPARE(shown(), 0);
    window->OptionsMenu()->hide();

    QVERIFY(!page->DeleteLink()->isEnabled());  // no note on the selected day
    // A disabled command gets no frame when the pointer enters it.
    QCoreApplication::sendEvent(page->DeleteLink(), &enter);
    QCOMPARE(shown(), 0);
    // A command that becomes unusable under its frame loses it.
    Select(At(2006, 3, 5));
    window->Notes().SaveNote(At(2006, 3, 5), "note");
    window->ShowCalen();
    QCoreApplication::sendEvent(page->DeleteLink(), &enter);
    QCOMPARE(frames->Frame(3)->geometry(), page->DeleteLink()->geometry().adjusted(-3, -3, 3, 3));
    // Deleting the note and refreshing disables the link under the frame, and the frame goes with
    // it.
    window->Notes().DeleteNote(At(2006, 3, 5));
    window->ShowCalen();
    QVERIFY(!page->DeleteLink()->isEnabled());
    QCOMPARE(shown(), 0);
  }
};

QTEST_MAIN(CalendarWindowTest)
#include "calendar_window_test.moc"
