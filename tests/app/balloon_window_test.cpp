// The note balloon inside the main window: the reminder after a computation,
// the preview over marked days, and the states that keep them apart.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "engine/time_zone.h"
#include "ui/twips.h"

using namespace selenar;

namespace {

SerialDate At(int y, int mo, int d, int h = 12, int mi = 0) {
  return SerialDate::FromFields(y, mo, d, h, mi);
}

}  // namespace

class BalloonWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<MainWindow> window;
  CalendarPage* page = nullptr;

  QString StoreFile() const { return folder.filePath("settings.ini"); }

  void Open(bool trayHost = false) {
    store = std::make_unique<SettingsStore>(StoreFile());
    window = std::make_unique<MainWindow>(*store, SELENAR_DATA_DIR,
                                          folder.filePath("Current_page.html"));
    window->Tray1()->hostAvailable = [trayHost] { return trayHost; };
    window->Load();
    window->show();
    window->ReturnToTrayAfterStart();
    page = window->Calendar();
  }
  void Note(SerialDate date, const QString& text) {
    SettingsStore raw(StoreFile());
    raw.WriteSetting(SettingsStore::kNotesSection, NotesStore::NoteKey(date), text);
    raw.Sync();
  }
  void Select(SerialDate moment) {
    window->SetTime(moment);
    window->ShowCalen();
  }
  int CellOfDay(int day) const { return page->FirstDayCell + day - 1; }
  QString Title() const { return window->Balloon()->Title()->text(); }
  bool BalloonShown() const { return window->Balloon() && window->Balloon()->isVisible(); }

 private slots:
  void init() { QFile::remove(StoreFile()); }
  void cleanup() { window.reset(); }

  void theReminderKeepsThePreviewAwayUntilClicked() {
    Note(At(2006, 3, 5), "Купить семена\r\nПозвонить маме");
    Note(At(2006, 3, 6), "Полить рассаду");
    Open();
    Select(At(2006, 3, 5, 14, 35));
    QVERIFY(BalloonShown());
    QCOMPARE(Title(), QString("Заметки на 5 марта 2006"));
    QCOMPARE(window->Balloon()->Text()->text(), QString("Купить семена\nПозвонить маме"));
    QCOMPARE(window->BalloonState, 300);
    const QRect outer = window->frameGeometry();
    QCOMPARE(window->Balloon()->pos(),
             QPoint(outer.left() + (outer.width() - window->width()) / 2 + Px(400),
                    outer.top() + outer.height() - window->height() + Px(500)));

    // Hovering the grid changes nothing while the reminder is up.
    window->DayMouseMove(CellOfDay(6));
    QCOMPARE(window->BalloonState, 300);
    QCOMPARE(Title(), QString("Заметки на 5 марта 2006"));
    QVERIFY(!window->PreviewShown);

    // A click on it closes it and lets the preview work again.
    QTest::mouseClick(window->Balloon()->Picture(), Qt::LeftButton);
    QCOMPARE(window->BalloonState, 200);
    QVERIFY(!window->Balloon());
    window->DayMouseMove(CellOfDay(6));
    QCOMPARE(window->BalloonState, CellOfDay(6));
    QVERIFY(BalloonShown());
    QVERIFY(window->PreviewShown);
    QCOMPARE(Title(), QString("6 марта 2006 - заметки"));
    QCOMPARE(window->Balloon()->Text()->text(), QString("Полить рассаду"));
    const QPoint cell = page->Cell(CellOfDay(6))->pos() * kTwipsPerPixel;
    QCOMPARE(window->Balloon()->pos(),
             QPoint(outer.left() + (outer.width() - window->width()) / 2 + Px(cell.x() + 2760),
                    outer.top() + outer.height() - window->height() + Px(cell.y() + 2090)));
  }

  // Going to the notification area takes the balloon along: it never stays
  // behind on the desktop pointing at a hidden window.
  void closingToTheTrayClosesTheBalloon() {
    Note(At(2006, 3, 5), "Купить семена");
    Open(true);
    window->ToTrayAction()->setChecked(true);
    Select(At(2006, 3, 5, 14, 35));
    QVERIFY(BalloonShown());
    QVERIFY(!window->close());
    QVERIFY(window->Tray1()->Visible());
    QVERIFY(!BalloonShown());
  }

  void thePreviewFollowsTheCellsUntilOneHasNoNote() {
    Note(At(2006, 3, 5), "пятое");
    Note(At(2006, 3, 6), "шестое");
    Note(At(2006, 3, 8), "восьмое");
    Open();
    Select(At(2006, 3, 20));
    QVERIFY(!window->Balloon());
    window->DayMouseMove(CellOfDay(5));
    QCOMPARE(Title(), QString("5 марта 2006 - заметки"));
    const QPoint first = window->Balloon()->pos();

    // The next marked cell moves the balloon and shows that day's note.
    window->DayMouseMove(CellOfDay(6));
    QCOMPARE(Title(), QString("6 марта 2006 - заметки"));
    QCOMPARE(window->Balloon()->Text()->text(), QString("шестое"));
    QCOMPARE(window->Balloon()->pos() - first,
             page->Cell(CellOfDay(6))->pos() - page->Cell(CellOfDay(5))->pos());
    window->DayMouseMove(CellOfDay(5));
    QCOMPARE(Title(), QString("5 марта 2006 - заметки"));
    QCOMPARE(window->Balloon()->Text()->text(), QString("пятое"));
    QCOMPARE(window->Balloon()->pos(), first);

    // A cell without a note closes it and lets the next marked cell compose.
    window->DayMouseMove(CellOfDay(7));
    QVERIFY(!window->PreviewShown);
    QVERIFY(!window->Balloon());
    window->DayMouseMove(CellOfDay(8));
    QCOMPARE(Title(), QString("8 марта 2006 - заметки"));

    // Closed by other means, the preview stays away until a cell without a note.
    window->NoBalon();
    QVERIFY(window->PreviewShown);
    window->DayMouseMove(CellOfDay(5));
    QVERIFY(!BalloonShown());
    window->DayMouseMove(CellOfDay(7));
    window->DayMouseMove(CellOfDay(5));
    QVERIFY(BalloonShown());
  }

  void everyCloserLeavesTheStates() {
    Note(At(2006, 3, 5), "заметка");
    Open();
    QTest::mousePress(window->Tabs()->ClickArea(1), Qt::LeftButton);
    const std::vector<std::pair<const char*, std::function<void()>>> closers = {
        {"now", [this] { window->Now(); }},
        {"options menu",
         [this] {
           window->ShowOptionsMenu();
           window->OptionsMenu()->hide();
         }},
        {"about page", [this] { window->ShowAbout(); }},
        {"page switch", [this] { window->Tabs()->SwitchPage(PageTabs::kDescription); }},
        {"Escape", [this] { QTest::keyClick(window->Balloon(), Qt::Key_Escape); }},
    };
    int minute = 0;
    for (const auto& [name, close] : closers) {
      Select(At(2006, 3, 5, 12, ++minute));  // a new moment computes again
      QVERIFY2(BalloonShown(), name);
      close();
      QVERIFY2(!window->Balloon(), name);
      if (std::string_view(name) != "now") QVERIFY2(window->BalloonState == 300, name);
    }

    // A click on a day closes the balloon before selecting the day.
    QTest::mousePress(window->Tabs()->ClickArea(1), Qt::LeftButton);
    Select(At(2006, 3, 5, 13));
    QVERIFY(BalloonShown());
    QTest::mousePress(page->Cell(CellOfDay(9))->DayText(), Qt::LeftButton);
    QVERIFY(!window->Balloon());
    // A date without a note closes the balloon and shows nothing.
    Select(At(2006, 3, 5));
    QVERIFY(BalloonShown());
    window->NextDay();
    QVERIFY(!window->Balloon());
  }

  void aTopicChangeHoldsTheReminderBack() {
    Note(At(2006, 3, 5), "заметка");
    Open();
    Select(At(2006, 3, 5));
    QVERIFY(BalloonShown());
    QSignalSpy computed(window.get(), &MainWindow::dayCalculated);
    QTest::mousePress(window->Description()->nextTopicArrow, Qt::LeftButton);
    QCOMPARE(computed.count(), 1);
    QCOMPARE(window->BalloonState, 400);
    QVERIFY(!window->Balloon());
    // Pointer movement over a cell ends the hold.
    window->DayMouseMove(CellOfDay(5));
    QCOMPARE(window->BalloonState, CellOfDay(5));
  }

  void withoutShowNotesOnlyThePreviewShows() {
    Note(At(2006, 3, 5), "заметка");
    Open();
    window->NotesAction()->trigger();
    QVERIFY(!window->NotesAction()->isChecked());
    Select(At(2006, 3, 5));
    QVERIFY(!window->Balloon());
    window->DayMouseMove(CellOfDay(5));
    QVERIFY(BalloonShown());
    QCOMPARE(Title(), QString("5 марта 2006 - заметки"));
  }

  void startWithNotesOffShowsNoReminder() {
    const SerialDate today = UniversalToLocal(UniversalNow());
    Note(today, "сегодня");
    SettingsStore raw(StoreFile());
    raw.WriteSetting(SettingsStore::kMainSection, "Zam", "False");
    raw.Sync();
    Open();
    QVERIFY(!window->Balloon());
    QTest::mousePress(window->Tabs()->ClickArea(1), Qt::LeftButton);
    window->DayMouseMove(CellOfDay(today.Fields().day));
    QVERIFY(BalloonShown());
  }

  void aReminderBringsTheWindowBackFromTheTray() {
    const SerialDate today = UniversalToLocal(UniversalNow());
    Note(today, "сегодня");
    SettingsStore raw(StoreFile());
    raw.WriteSetting(SettingsStore::kMainSection, "ToTray", "True");
    raw.Sync();
    // Started to the tray, the window stays open for today's note.
    Open(true);
    QVERIFY(window->isVisible());
    QVERIFY(!window->Tray1()->Visible());
    QVERIFY(BalloonShown());
    QCOMPARE(Title(), Balon::ReminderTitle(today));

    // A reminder raised while in the tray shows the present and its note.
    window->NoBalon();
    window->ToTray();
    Note(At(2006, 3, 5), "давно");
    Select(At(2006, 3, 5));
    QVERIFY(window->isVisible());
    QVERIFY(!window->Tray1()->Visible());
    QVERIFY(IsSameDate(window->SelectedMoment(), today));
    QCOMPARE(Title(), Balon::ReminderTitle(today));
  }
};

QTEST_MAIN(BalloonWindowTest)
#include "balloon_window_test.moc"
