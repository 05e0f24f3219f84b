// The main window driven by keys alone: the shortcuts of the top bar, the
// page tabs, the month arrows, the options menu, the balloon and the exit.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "engine/time_zone.h"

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
  // Keys go where a user's would: to the focused control, here the day
  // picker, which has the focus when the window opens.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window.get(), key, modifiers);
  }

 private slots:
  void init() {
    QFile::remove(folder.filePath("settings.ini"));
    store = std::make_unique<SettingsStore>(folder.filePath("settings.ini"));
    window = std::make_unique<MainWindow>(*store, SELENAR_DATA_DIR,
                                          folder.filePath("Current_page.html"));
    window->Load();
    window->show();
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
