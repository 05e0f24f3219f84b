// The main window driven by keys alone: the shortcuts of the top bar, the
// page tabs, the month arrows, the options menu, the balloon and the exit;
// the Tab order, the month grid's keys, the notes, the search and its results.
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "calendar/calendar_page.h"
#include "calendar/notes_editor.h"
#include "engine/time_zone.h"
#include "tests/support/fresh_window.h"
#include "ui/twips.h"

using namespace selenar;

Q_DECLARE_METATYPE(selenar::SerialDate)

namespace {

SerialDate At(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
  return SerialDate::FromFields(y, mo, d, h, mi, s);
}

}  // namespace

class KeyboardWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<MainWindow> window;

  void Select(SerialDate moment) {
    window->SetTime(moment);
    window->DayChanged();
  }
  // The control a user's keys reach: the focused one of the open dialog, or
  // of the main window (the day picker when the window opens).
  QWidget* Focus() const {
    QWidget* top = QApplication::activeModalWidget();
    return (top ? top : window.get())->focusWidget();
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = Focus();
    QTest::keyClick(focus ? focus : window.get(), key, modifiers);
  }
  // Tab until the control has the focus; false when the chain never gets there.
  bool TabTo(QWidget* control) {
    for (int i = 0; i < 80 && Focus() != control; ++i) Press(Qt::Key_Tab);
    return Focus() == control;
  }
  // The names of the controls Tab visits from the day picker round to it.
  QStringList TabTour() {
    QStringList names;
    QWidget* start = Focus();
    do {
      Press(Qt::Key_Tab);
      names << Focus()->objectName();
    } while (Focus() != start && names.size() < 100);
    return names;
  }
  DayCell* SelectedCell() const {
    CalendarPage* page = window->Calendar();
    for (int i = 0; i < kMonthCells; ++i) {
      if (page->Cell(i)->focusPolicy() & Qt::TabFocus) return page->Cell(i);
    }
    return nullptr;
  }

 private slots:
  void init() {
    testing::OpenFreshWindow(folder, store, window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->findChild<QWidget*>("DTPicker1")->setFocus();
  }

  void daysAndMonths_data() {
    QTest::addColumn<SerialDate>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<SerialDate>("expected");
    QTest::addColumn<QString>("caption");
    const int alt = Qt::AltModifier, ctrl = Qt::ControlModifier;
    QTest::newRow("Alt+Left across a month") << At(2006, 3, 1, 9, 5) << int(Qt::Key_Left) << alt
                                             << At(2006, 2, 28, 9, 5) << "Февраль 2006";
    QTest::newRow("Alt+Right across a year")
        << At(2006, 12, 31) << int(Qt::Key_Right) << alt << At(2007, 1, 1) << "Январь 2007";
    QTest::newRow("Alt+Right at the end of the range")
        << At(2100, 12, 31) << int(Qt::Key_Right) << alt << At(2100, 12, 31) << "Декабрь 2100";
    QTest::newRow("Ctrl+PgDown from 31 January")
        << At(2006, 1, 31, 9, 5, 7) << int(Qt::Key_PageDown) << ctrl << At(2006, 2, 28, 9, 5, 7)
        << "Февраль 2006";
    QTest::newRow("Ctrl+PgUp across a year")
        << At(2007, 1, 10) << int(Qt::Key_PageUp) << ctrl << At(2006, 12, 10) << "Декабрь 2006";
    QTest::newRow("Ctrl+PgUp at the start of the range")
        << At(1900, 1, 1) << int(Qt::Key_PageUp) << ctrl << At(1900, 1, 1) << "Январь 1900";
  }
  void daysAndMonths() {
    QFETCH(SerialDate, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(SerialDate, expected);
    QFETCH(QString, caption);
    Press(Qt::Key_2, Qt::ControlModifier);
    window->SetTime(start);
    window->ShowCalen();
    Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window->SelectedMoment(), expected);
    // The panel, the grid and its caption follow as after the arrows.
    QCOMPARE(window->CurDate, expected);
    QCOMPARE(window->Calendar()->MonthCaption()->text(), caption);
  }

  void tabFollowsTheEye() {
    // Tab passes from the hours to the minutes inside the time picker.
    const QStringList topBarAndTabs = {"DTPicker2", "DTPicker3", "DTPicker4", "DTPicker4",
                                       "Image21",   "Label17",   "Label20",   "Label18",
                                       "Label25_0", "Label25_1"};
    const QStringList panel = {"Label1", "Label2", "Label12", "Label11", "Image20", "DTPicker1"};
    const QStringList description = {"Image6", "Combo7", "Image5", "WebBrowser1"};
    QCOMPARE(TabTour(), topBarAndTabs + description + panel);
    Press(Qt::Key_2, Qt::ControlModifier);
    Select(At(2006, 3, 15));
    // One stop in the grid, the selected day; the tasks column after it.
    const QStringList calendar = {"Image14", "Image13",    SelectedCell()->objectName(),
                                  "Label58", "PrintMonth", "Combo2",
                                  "Combo3",  "Label70"};
    QCOMPARE(TabTour(), topBarAndTabs + calendar + panel);
    Press(Qt::Key_3, Qt::ControlModifier);
    const QStringList about = {"WebBrowser2", "Command2"};
    QCOMPARE(TabTour(), topBarAndTabs + about + panel);
  }

  void tabsAreTabsForScreenReaders() {
    LinkLabel* calendarTab = window->Tabs()->ClickArea(PageTabs::kCalendar);
    QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(calendarTab);
    QCOMPARE(tab->role(), QAccessible::PageTab);
    QCOMPARE(tab->text(QAccessible::Name), QString("Календарь"));
    QVERIFY(!tab->state().selected);
    QVERIFY(TabTo(calendarTab));
    Press(Qt::Key_Space);
    QVERIFY(window->Tabs()->Page(PageTabs::kCalendar)->isVisible());
    QVERIFY(tab->state().selected);
    QVERIFY(!window->Tabs()->ClickArea(PageTabs::kDescription)->IsCurrent());
  }

  void gridKeys_data() {
    QTest::addColumn<SerialDate>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<SerialDate>("expected");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Right") << At(2006, 3, 15, 9, 5) << int(Qt::Key_Right) << At(2006, 3, 16, 9, 5)
                           << "Март 2006";
    QTest::newRow("Down a week") << At(2006, 3, 15) << int(Qt::Key_Down) << At(2006, 3, 22)
                                 << "Март 2006";
    QTest::newRow("Left across a month")
        << At(2006, 3, 1) << int(Qt::Key_Left) << At(2006, 2, 28) << "Февраль 2006";
    QTest::newRow("Up across a year")
        << At(2007, 1, 3) << int(Qt::Key_Up) << At(2006, 12, 27) << "Декабрь 2006";
    QTest::newRow("Down past the range")
        << At(2100, 12, 30) << int(Qt::Key_Down) << At(2100, 12, 30) << "Декабрь 2100";
  }
  void gridKeys() {
    QFETCH(SerialDate, start);
    QFETCH(int, key);
    QFETCH(SerialDate, expected);
    QFETCH(QString, caption);
    Press(Qt::Key_2, Qt::ControlModifier);
    Select(start);
    window->ShowCalen();
    DayCell* cell = SelectedCell();
    QVERIFY(cell != nullptr);
    QVERIFY(TabTo(cell));
    Press(Qt::Key(key));
    QCOMPARE(window->SelectedMoment(), expected);
    QCOMPARE(window->CurDate, expected);
    QCOMPARE(window->Calendar()->MonthCaption()->text(), caption);
    // The focus stays in the grid, on the new selected day.
    auto* focused = qobject_cast<DayCell*>(Focus());
    QVERIFY(focused != nullptr);
    QCOMPARE(focused, SelectedCell());
    QCOMPARE(focused->GetDay(), expected.Fields().day);
  }

  // A user's whole visit without the mouse: a day and a month moved, the
  // calendar opened, a note written and deleted, a search run and a result
  // gone to, the options menu opened and left, and the program ended.
  void theWholeWindowByKeysAlone() {
    Select(At(2006, 3, 15, 10, 30));
    Press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(window->SelectedMoment(), At(2006, 3, 16, 10, 30));
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(window->SelectedMoment(), At(2006, 4, 16, 10, 30));

    QVERIFY(TabTo(window->Tabs()->ClickArea(PageTabs::kCalendar)));
    Press(Qt::Key_Return);
    QVERIFY(window->Calendar()->Grid()->isVisible());
    QVERIFY(TabTo(SelectedCell()));
    Press(Qt::Key_Left);
    QCOMPARE(window->SelectedMoment(), At(2006, 4, 15, 10, 30));

    // Enter on the day: the editor, typed into, Tab to "Ok", Enter.
    bool edited = false;
    QTimer::singleShot(0, [&] {
      auto* editor = qobject_cast<FormDesc*>(QApplication::activeModalWidget());
      if (editor == nullptr || !QTest::qWaitForWindowActive(editor)) return;
      QTest::keyClicks(Focus(), "Pascha");
      Press(Qt::Key_Tab);  // "Очистить"
      Press(Qt::Key_Tab);  // "Ok"
      edited = Focus() == editor->OkLink();
      Press(Qt::Key_Return);
      if (editor->isVisible()) editor->reject();  // not to hang the test
    });
    Press(Qt::Key_Return);
    QVERIFY(edited);
    QCOMPARE(window->Notes().ReadNote(At(2006, 4, 15)), QString("Pascha"));
    QVERIFY(SelectedCell()->IsMarked());
    QCOMPARE(Focus(), SelectedCell());

    // Delete asks; Enter answers "Нет", then Tab to "Да" and Space deletes.
    const auto answer = [this](bool yes) {
      QTimer::singleShot(0, [this, yes] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !QTest::qWaitForWindowActive(box)) return;
        if (yes) {
          for (int i = 0; i < 3 && Focus() != box->button(QMessageBox::Yes); ++i) {
            Press(Qt::Key_Tab);
          }
          Press(Qt::Key_Space);
        } else {
          Press(Qt::Key_Return);
        }
        if (box->isVisible()) box->done(QMessageBox::Cancel);
      });
    };
    answer(false);
    Press(Qt::Key_Delete);
    QCOMPARE(window->Notes().ReadNote(At(2006, 4, 15)), QString("Pascha"));
    answer(true);
    Press(Qt::Key_Delete);
    QCOMPARE(window->Notes().ReadNote(At(2006, 4, 15)), QString());
    QVERIFY(!SelectedCell()->IsMarked());

    // The window manager gives the window back its activation after a dialog.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // A search for lunar day 5 from the selected day, and Enter on a result.
    DateSearchBlock* search = window->Search();
    QVERIFY(TabTo(search->DayList()));
    for (int i = 0; i < 4; ++i) Press(Qt::Key_Down);
    QCOMPARE(search->DayList()->currentText(), QString("5"));
    QVERIFY(TabTo(search->StartStopLink()));
    Press(Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(!search->Running(), 30000);
    QVERIFY(search->Results()->count() > 1);
    QVERIFY(TabTo(search->Results()));
    Press(Qt::Key_Down);
    const SerialDate found = DateSearchBlock::StoredMoment(search->Results()->currentItem());
    Press(Qt::Key_Return);
    QCOMPARE(window->SelectedMoment(), found);

    // The options menu from its link, and back; the link keeps the focus and
    // its highlight frame.
    QWidget* settingsLink = window->findChild<QWidget*>("Label20");
    QVERIFY(TabTo(settingsLink));
    Press(Qt::Key_Return);
    QVERIFY(window->OptionsMenu()->isVisible());
    QTest::keyClick(window->OptionsMenu(), Qt::Key_Down);
    QTest::keyClick(window->OptionsMenu(), Qt::Key_Escape);
    QVERIFY(!window->OptionsMenu()->isVisible());
    QCOMPARE(Focus(), settingsLink);
    const int band = Px(45);
    QTRY_COMPARE(window->Highlights()->Frame(0)->geometry(),
                 settingsLink->geometry().adjusted(-band, -band, band, band));

    Press(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!QFile::exists(window->PagePath()));
  }

  void homeIsNowEvenInAPicker() {
    Select(At(2006, 3, 15));
    Press(Qt::Key_Home);
    QCOMPARE(window->SelectedMoment().Fields().year,
             UniversalToLocal(UniversalNow()).Fields().year);
    QCOMPARE(window->CurDate, window->SelectedMoment());
  }

  void pagesByKeys() {
    PageTabs* tabs = window->Tabs();
    const auto shown = [tabs](int page) { return tabs->Page(page)->isVisible(); };
    Press(Qt::Key_2, Qt::ControlModifier);
    QVERIFY(shown(PageTabs::kCalendar));
    QVERIFY(window->Calendar()->Grid()->isVisible());
    Press(Qt::Key_3, Qt::ControlModifier);
    QVERIFY(shown(PageTabs::kAbout));
    QCOMPARE(tabs->currentPage, -1);
    Press(Qt::Key_1, Qt::ControlModifier);
    QVERIFY(shown(PageTabs::kDescription));
    QVERIFY(!shown(PageTabs::kAbout));
    Press(Qt::Key_F1);
    QVERIFY(shown(PageTabs::kAbout));
    QVERIFY(window->AboutView()->toPlainText().contains(ProgramVersion()));
  }

  void f10OpensTheOptionsMenuAndEscapeLeavesIt() {
    QMenu* menu = window->OptionsMenu();
    Press(Qt::Key_F10);
    QVERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!menu->isVisible());
  }

  void escapeClosesTheBalloon() {
    window->Notes().SaveNote(At(2006, 3, 5), "заметка");
    Select(At(2006, 3, 5));
    QVERIFY(window->Balloon());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Press(Qt::Key_Escape);
    QVERIFY(!window->Balloon());
    QCOMPARE(window->BalloonState, 300);
    Press(Qt::Key_Escape);  // nothing left to close
    QVERIFY(!window->Balloon());
  }

  void ctrlQExitsThroughExitMe() {
    QVERIFY(QFile::exists(window->PagePath()));
    Press(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!QFile::exists(window->PagePath()));
    SettingsStore stored(folder.filePath("settings.ini"));
    QCOMPARE(stored.ReadInt("FontSize", -1), 1);
  }

  void tooltipsNameTheKeys() {
    const QList<QPair<QWidget*, QString>> tips = {
        {window->findChild<QWidget*>("Image20"), "Предыдущий день (Alt+←)"},
        {window->findChild<QWidget*>("Image21"), "Следующий день (Alt+→)"},
        {window->Calendar()->PreviousMonthArrow(), "Предыдущий месяц (Ctrl+PgUp)"},
        {window->Calendar()->NextMonthArrow(), "Следующий месяц (Ctrl+PgDown)"},
        {window->Tabs()->ClickArea(0), "Описание (Ctrl+1)"},
        {window->Tabs()->ClickArea(1), "Календарь (Ctrl+2)"},
        {window->findChild<QWidget*>("Label20"), "Настройки (F10)"},
        {window->findChild<QWidget*>("Label18"), "О программе (F1, Ctrl+3)"},
    };
    for (const auto& [control, tip] : tips) {
      QVERIFY(control != nullptr);
      QCOMPARE(control->toolTip(), tip);
    }
    QVERIFY2(window->NowLink()->toolTip().endsWith(" (Home)"),
             qPrintable(window->NowLink()->toolTip()));
  }
};

QTEST_MAIN(KeyboardWindowTest)
#include "keyboard_window_test.moc"
