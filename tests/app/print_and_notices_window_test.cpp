// The window's print commands and its notification options, offscreen.
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "engine/date_text.h"

using namespace selenar;

// Each test opens a window over its own settings file in a temporary folder; init deletes that
// file first, so every test starts from defaults.
class PrintAndNoticesWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<MainWindow> window;

  QString StoreFile() const { return folder.filePath("settings.ini"); }

  // Tray1's hostAvailable is swapped for one that always answers false, so the run does not depend
  // on the platform's tray; Load then reads the settings before the window is shown.
  void Open() {
    store = std::make_unique<SettingsStore>(StoreFile());
    window = std::make_unique<MainWindow>(*store, SELENAR_DATA_DIR,
                                          folder.filePath("Current_page.html"));
    window->Tray1()->hostAvailable = [] { return false; };
    window->Load();
    window->show();
  }

  // ExitMe runs before the window is destroyed so the options are written; the window goes before
  // the store because it was built on a reference to it.
  void Close() {
    window->ExitMe();
    window.reset();
    store.reset();
  }

 private slots:
  void init() { QFile::remove(StoreFile()); }
  // A test that fails before Close still gets its window destroyed here; store is replaced by the
  // next Open.
  void cleanup() { window.reset(); }

  // "Уведомления" in the options menu: notes on, phases off at first; the
  // choice is kept across runs.
  void noticeOptionsAreKept() {
    Open();
    auto* menu = window->OptionsMenu()->findChild<QMenu*>("mnuNotify");
    QVERIFY(menu);
    QCOMPARE(menu->title(), QString("Уведомления"));
    QCOMPARE(window->NoticeNotesAction()->text(), QString("О заметках"));
    QCOMPARE(window->NoticePhasesAction()->text(), QString("О новолунии и полнолунии"));
    QVERIFY(window->NoticeNotesAction()->isChecked());
    QVERIFY(!window->NoticePhasesAction()->isChecked());
    // Triggering a checkable action flips it, so after the reopen both options must read the other
    // way.
    window->NoticeNotesAction()->trigger();
    window->NoticePhasesAction()->trigger();
    Close();

    // Open builds a new store on the file that ExitMe wrote, so the states come from disk.
    Open();
    QVERIFY(!window->NoticeNotesAction()->isChecked());
    QVERIFY(window->NoticePhasesAction()->isChecked());
  }

  // A clicked notice shows its day in the window.
  void noticeOpensItsDay() {
    Open();
    // A notice for an exact moment selects that moment; one for a bare date selects that date, and
    // the calendar turns to the month.
    const SerialDate fullMoon = SerialDate::FromFields(2026, 12, 24, 4, 29, 22);
    window->OpenNoticeDay(fullMoon);
    QCOMPARE(window->SelectedMoment(), fullMoon);
    window->OpenNoticeDay(SerialDate::FromFields(2026, 12, 12));
    QCOMPARE(window->SelectedMoment(), SerialDate::FromFields(2026, 12, 12));
    QVERIFY(window->isVisible());
    QCOMPARE(window->Calendar()->MonthCaption()->text(), QString("Декабрь 2026"));
  }

  // "Печать месяца…" sits between the note commands and the search bar,
  // clear of both.
  void printCommandUnderTheNoteCommands() {
    Open();
    LinkLabel* print = window->Calendar()->PrintLink();
    QVERIFY(print);
    auto* caption = print->findChild<QLabel*>("PrintMonth_caption");
    QVERIFY(caption);
    QCOMPARE(caption->text(), QString("Печать месяца…"));
    // Only vertical order is checked: the print link's top lies below the delete link's bottom,
    // and its bottom above the top of the search bar named Picture9.
    const QRect deleteLink = window->Calendar()->DeleteLink()->geometry();
    const QRect searchBar = print->parentWidget()->findChild<QWidget*>("Picture9")->geometry();
    QVERIFY(print->geometry().top() > deleteLink.bottom());
    QVERIFY(print->geometry().bottom() < searchBar.top());
    QVERIFY(print->isEnabled());
  }

  void dayPageMenuOffersPrinting() {
    Open();
    // ContextMenu creates the menu and the test owns it; the point is where the page was clicked.
    std::unique_ptr<QMenu> menu(window->Description()->WebBrowser1->ContextMenu({5, 5}));
    QAction* print = menu->findChild<QAction*>("PrintPage");
    QVERIFY(print);
    QCOMPARE(print->text(), QString("Печать страницы…"));
  }
};

QTEST_MAIN(PrintAndNoticesWindowTest)
#include "print_and_notices_window_test.moc"
