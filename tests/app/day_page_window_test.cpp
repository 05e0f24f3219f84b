// The description page inside the main window: the first page at start,
// topic changes, the font-size menu and their settings, the about page when
// no package can be used.
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "app/window_settings.h"
#include "pages/windows1251.h"
#include "tests/support/zip_fixture.h"

using namespace selenar;

namespace {

// Gives the whole file, or an empty array when it cannot be opened, so a missing page simply fails
// the contains checks below.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A package whose every lunar day reads "<topic>, день N", in 8pt.
bool WritePackage(const QString& path, const QString& topic) {
  // Thirty members named with two-digit day numbers (day 7 gives "md_07.htm"), each text converted
  // to Windows-1251 before it is zipped.
  test::Members members;
  for (int day = 1; day <= 30; ++day) {
    const QString text = QString("<p style=\"font-size:8pt\">%1, день %2</p>").arg(topic).arg(day);
    members.append(
        {QString("md_%1.htm").arg(day, 2, 10, QChar('0')).toLatin1(), *ToWindows1251(text)});
  }
  return test::WriteZip(path, members);
}

}  // namespace

// Each test starts from a data folder holding the about page and two packages, "Огород" and
// "Дела", plus an empty settings file; the window opened over them lives until cleanup resets it.
class DayPageWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  QString data;
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<MainWindow> window;

  // Builds a window over whatever the store holds at that moment, so a test must write its
  // settings before calling this; the composed page goes under "user/".
  void Open() {
    window = std::make_unique<MainWindow>(*store, data, folder.filePath("user/Current_page.html"));
    window->Load();
    window->show();
  }
  QAction* FontSizeItem(int index) const {
    return window->Description()->FontSizeMenu()->actions()[index];
  }

 private slots:
  void init() {
    data = folder.filePath("data");
    // The folder is emptied each time so that a package deleted by an earlier test is written
    // again.
    QDir(data).removeRecursively();
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QFile::copy(QString(SELENAR_DATA_DIR) + "/aboutpage.html", data + "/aboutpage.html"));
    QVERIFY(WritePackage(data + "/Огород.spk", "Огород"));
    QVERIFY(WritePackage(data + "/Дела.spk", "Дела"));
    // The file goes before the store is made, so every test reads defaults unless it writes its
    // own values first.
    QFile::remove(folder.filePath("settings.ini"));
    store = std::make_unique<SettingsStore>(folder.filePath("settings.ini"));
  }
  void cleanup() { window.reset(); }

  void startShowsTheFirstTopicsDayPage() {
    Open();
    QCOMPARE(window->Tabs()->currentPage, 0);
    QCOMPARE(window->Description()->Combo7->currentText(), QString("Дела"));
    const QString shown = window->Description()->WebBrowser1->toPlainText();
    QVERIFY2(shown.contains("Дела, день"), qPrintable(shown));
    // The saved page carries the topic as decimal character references, not as raw text.
    QVERIFY(ReadAll(window->PagePath()).contains("&#1044;&#1077;&#1083;&#1072;"));
  }

  void topicChangeRecomposesTheSameMoment() {
    Open();
    // The spy counts recompositions: a topic change must compute the day exactly once and keep the
    // selected moment.
    QSignalSpy computed(window.get(), &MainWindow::dayCalculated);
    const SerialDate moment = window->SelectedMoment();
    QTest::mousePress(window->Description()->nextTopicArrow, Qt::LeftButton);
    QCOMPARE(computed.count(), 1);
    QCOMPARE(window->SelectedMoment(), moment);
    QCOMPARE(window->BalloonState, 400);
    QVERIFY(window->Description()->WebBrowser1->toPlainText().contains("Огород, день"));
  }

  void fontSizeRecomposesOnceAndIsStored() {
    Open();
    QSignalSpy computed(window.get(), &MainWindow::dayCalculated);
    // Index 3 of the menu is checked and must appear in the composed page as 12pt.
    FontSizeItem(3)->trigger();  // "Крупный"
    QCOMPARE(computed.count(), 1);
    QVERIFY(ReadAll(window->PagePath()).contains("font-size: 12pt"));
    FontSizeItem(3)->trigger();  // already checked: no recomposition
    QCOMPARE(computed.count(), 1);
    // The arrow moves to topic index 1, which ExitMe stores as "Category" beside "FontSize".
    QTest::mousePress(window->Description()->nextTopicArrow, Qt::LeftButton);
    window->ExitMe();
    SettingsStore reread(folder.filePath("settings.ini"));
    QCOMPARE(reread.ReadInt("FontSize", -1), 3);
    QCOMPARE(reread.ReadInt("Category", -1), 1);

    window.reset();
    store = std::make_unique<SettingsStore>(folder.filePath("settings.ini"));
    Open();  // both come back
    QVERIFY(FontSizeItem(3)->isChecked());
    QCOMPARE(window->Description()->Combo7->currentText(), QString("Огород"));
    QVERIFY(ReadAll(window->PagePath()).contains("font-size: 12pt"));
  }

  void unknownStoredValuesTakeTheDefaults() {
    // Values outside the menu and the topic list fall back to item 1 and topic 0.
    store->WriteInt("FontSize", 9);
    store->WriteInt("Category", 5);
    Open();
    QVERIFY(FontSizeItem(1)->isChecked());
    QCOMPARE(window->Description()->SelectedTopic(), 0);
  }

  void vanishedOrAbsentPackagesShowTheAboutPage() {
    Open();
    QVERIFY(QFile::remove(data + "/Дела.spk"));
    // The shown package has vanished, so the next computation lands on the about page, where
    // currentPage is -1.
    window->NextDay();
    QCOMPARE(window->Tabs()->currentPage, -1);
    QVERIFY(window->AboutView()->toPlainText().contains(ProgramVersion()));

    window.reset();
    QVERIFY(QFile::remove(data + "/Огород.spk"));
    Open();
    QCOMPARE(window->Description()->SelectedTopic(), -1);
    QCOMPARE(window->Tabs()->currentPage, -1);
    // Even after the calendar tab is clicked, a computation without any package returns to the
    // about page, and exit stores -1 as the topic.
    QTest::mousePress(window->Tabs()->ClickArea(1), Qt::LeftButton);
    window->NextDay();  // every computation goes back to the about page
    QCOMPARE(window->Tabs()->currentPage, -1);
    window->ExitMe();
    QCOMPARE(SettingsStore(folder.filePath("settings.ini")).ReadInt("Category", 0), -1);
  }
};

QTEST_MAIN(DayPageWindowTest)
#include "day_page_window_test.moc"
