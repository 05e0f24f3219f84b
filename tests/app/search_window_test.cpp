// The date search inside the main window: the lists filled at start, the
// same matches as selenar-cli, and the go-to that moves the pickers.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "tests/support/double_click.h"
#include "tests/support/fresh_window.h"
#include "tests/support/selected_cell.h"

using namespace selenar;

// Lets SerialDate serve as a QTest data column.
Q_DECLARE_METATYPE(selenar::SerialDate)

namespace {

// Builds a moment to the minute; the hour and minute default to midnight.
SerialDate At(int y, int mo, int d, int h = 0, int mi = 0) {
  return SerialDate::FromFields(y, mo, d, h, mi);
}

}  // namespace

// Each test opens a fresh window through the shared helper, then presses the click area of tab 1
// before using the search block.
class SearchWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<MainWindow> window;
  DateSearchBlock* search = nullptr;

  // Label70_Click starts the search, which runs on after the click returns; the test polls Running
  // for up to 30 seconds.
  void RunSearch() {
    search->Label70_Click();
    QTRY_VERIFY_WITH_TIMEOUT(!search->Running(), 30000);
  }
  // Rows are matched by the moment stored in each item, not by its text; -1 when no row holds it.
  int RowOf(SerialDate moment) const {
    for (int i = 0; i < search->Results()->count(); ++i) {
      if (DateSearchBlock::StoredMoment(search->Results()->item(i)) == moment) return i;
    }
    return -1;
  }

 private slots:
  void init() {
    testing::OpenFreshWindow(folder, store, window);
    search = window->Search();
    QTest::mousePress(window->Tabs()->ClickArea(1), Qt::LeftButton);
  }

  void startFillsTheLists() {
    QCOMPARE(search->ModeList()->count(), 4);
    QCOMPARE(search->ModeList()->currentIndex(), 0);
    QCOMPARE(search->CriterionCaption()->text(), QString("Лунный день:"));
    QCOMPARE(search->DayList()->currentText(), QString("1"));
    QCOMPARE(search->SignList()->count(), 12);
  }

  // The window and selenar-cli get the same start moment and criteria, and their result lines must
  // agree one for one.
  void sameMatchesAsTheCommandLine() {
    window->SetTime(At(2006, 1, 10, 14, 35));
    search->ModeList()->setCurrentIndex(3);
    search->DayList()->setCurrentIndex(5);
    search->LastDayList()->setCurrentIndex(7);
    search->SignList()->setCurrentIndex(0);  // Aries
    RunSearch();

    QProcess cli;
    cli.start(SELENAR_CLI, {"search", "--from", "2006-01-10 14:35", "--mode", "3", "--lunar-day",
                            "5", "--to-day", "7", "--sign", "1"});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    const QStringList expected =
        QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QStringList listed;
    for (int i = 0; i < search->Results()->count(); ++i) {
      // The window lines use a run of 50 blanks where the command line prints two; the replacement
      // makes the two comparable.
      listed << search->Results()->item(i)->text().replace(QString(50, ' '), "  ");
    }
    // More than 100 matches guards against both sides being empty, or cut short, in the same way.
    QVERIFY(expected.size() > 100);
    QCOMPARE(listed, expected);
  }

  // Each row gives the start moment, the moment go-to must reach and how go-to is triggered; from
  // midnight the target is 20 March 2007 at midnight, from 14:35 it is 19 March 2007 at 14:35.
  void goToLandsOnTheFoundMoment_data() {
    QTest::addColumn<SerialDate>("from");
    QTest::addColumn<SerialDate>("target");
    QTest::addColumn<QString>("how");
    QTest::newRow("midnight") << At(2006, 1, 10) << At(2007, 3, 20) << "icon";
    QTest::newRow("14:35") << At(2006, 1, 10, 14, 35) << At(2007, 3, 19, 14, 35) << "icon";
    QTest::newRow("Enter") << At(2006, 1, 10, 14, 35) << At(2007, 3, 19, 14, 35) << "Enter";
    QTest::newRow("keypad Enter") << At(2006, 1, 10) << At(2007, 3, 20) << "keypad Enter";
    QTest::newRow("double click") << At(2006, 1, 10) << At(2007, 3, 20) << "double click";
  }
  void goToLandsOnTheFoundMoment() {
    QFETCH(SerialDate, from);
    QFETCH(SerialDate, target);
    QFETCH(QString, how);
    window->SetTime(from);
    window->ShowCalen();
    search->ModeList()->setCurrentIndex(0);
    search->DayList()->setCurrentIndex(1);  // every new lunation
    RunSearch();
    const int row = RowOf(target);
    // Row 0 is excluded so that landing on the first result by chance cannot pass.
    QVERIFY2(row > 0, "the target is one of the later results");
    QListWidgetItem* item = search->Results()->item(row);
    // The moment parsed from the line's text equals the one stored in the item, so either can
    // serve for go-to.
    QCOMPARE(DateSearchBlock::MomentOfLine(item->text()),
             std::optional(DateSearchBlock::StoredMoment(item)));
    QListWidget* results = search->Results();
    if (how == "icon") {
      results->setCurrentRow(row);
      QTest::mouseClick(search->GoToIcon(), Qt::LeftButton);
    } else if (how == "double click") {
      results->scrollToItem(item);
      DoubleClick(results->viewport(), results->visualItemRect(item).center());
    } else {
      // Key clicks reach the list only while the window is active and the list has focus.
      window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window.get()));
      results->setFocus();
      results->setCurrentRow(row);
      // Return goes without modifiers and the keypad Enter with KeypadModifier, as a real keyboard
      // sends them.
      QTest::keyClick(results, how == "Enter" ? Qt::Key_Return : Qt::Key_Enter,
                      how == "Enter" ? Qt::NoModifier : Qt::KeypadModifier);
    }
    QCOMPARE(window->SelectedMoment(), target);
    QCOMPARE(window->YearPicker()->Moment().Fields().year, 2007);
    QCOMPARE(window->MonthPickerWidget()->Moment().Fields().month, 3);
    // The time picker keeps the start's hour rather than taking the found moment's.
    QCOMPARE(window->TimePicker()->Moment().Fields().hour, from.Fields().hour);
    QCOMPARE(window->Calendar()->MonthCaption()->text(), QString("Март 2007"));
    QCOMPARE(SelectedCell(window->Calendar())->GetDay(), target.Fields().day);
    QCOMPARE(window->CurDate, target);  // the panel computed the found moment
    QVERIFY(!window->Busy);
  }
};

QTEST_MAIN(SearchWindowTest)
#include "search_window_test.moc"
