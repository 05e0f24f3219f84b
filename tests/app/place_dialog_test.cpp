// "Место…": finding a city by typing, coordinates by hand, bad input.
#include "app/place_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"

using namespace selenar;

// Every test builds its own PlaceDialog over the city list read from the data folder, with Moscow
// as the place already chosen, so no test depends on another's dialog.
class PlaceDialogTest : public QObject {
  Q_OBJECT

  std::vector<NamedPlace> list = ReadPlaceList(SELENAR_DATA_DIR "/places.txt");
  const Place moscow{"Москва", {55.7558, 37.6173}};

  // Finds a widget by the object name the dialog gives it; the result is null when no child has
  // that name, so the tests are tied to those names.
  template <typename T>
  static T* Child(QWidget& dialog, const char* name) {
    return dialog.findChild<T*>(name);
  }

 private slots:
  void typingFindsTheCity() {
    PlaceDialog dialog(list, moscow, nullptr);
    // Typing a fragment filters the list at once, with no key press or accept needed; each row
    // shows the city followed by its latitude in degrees and minutes.
    Child<QLineEdit>(dialog, "placeSearch")->setText("нов");
    auto* found = Child<QListWidget>(dialog, "placeList");
    QVERIFY(found->count() >= 2);
    QVERIFY(found->item(0)->text().startsWith("Новосибирск — 55°02′ с. ш."));
    // Nothing in the list is clicked, so accepting takes the top match, Novosibirsk, with the
    // longitude from the place list.
    dialog.TryAccept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(QString::fromStdString(dialog.Chosen()->name), QString("Новосибирск"));
    QCOMPARE(dialog.Chosen()->geo.longitude, 82.9204);
  }

  void coordinatesByHand() {
    PlaceDialog dialog(list, moscow, nullptr);
    // Latitude is given as degrees and minutes, longitude as a signed decimal; the negative value
    // becomes a western longitude, -3.5 → 3°30′ з. д., and the chosen name is built from both
    // coordinates.
    Child<QLineEdit>(dialog, "placeLatitude")->setText("56°06′");
    Child<QLineEdit>(dialog, "placeLongitude")->setText("-3.5");
    dialog.TryAccept();
    QVERIFY(dialog.Chosen());
    QCOMPARE(QString::fromStdString(dialog.Chosen()->name), QString("56°06′ с. ш., 3°30′ з. д."));
    // Unchanged coordinates keep the current name.
    PlaceDialog same(list, moscow, nullptr);
    // Accepting without editing anything keeps the place passed in, name included.
    same.TryAccept();
    QCOMPARE(QString::fromStdString(same.Chosen()->name), QString("Москва"));
  }

  // Each row gives latitude and longitude text and the word the error message must begin with: 95
  // is past the latitude range, a word is not a longitude, and with both fields empty the latitude
  // is reported first.
  void badInputGetsAMessageAndNothingIsChosen_data() {
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("message");
    QTest::newRow("latitude") << "95"
                              << "37"
                              << "Широта";
    QTest::newRow("longitude") << "55"
                               << "восток"
                               << "Долгота";
    QTest::newRow("empty") << ""
                           << ""
                           << "Широта";
  }
  void badInputGetsAMessageAndNothingIsChosen() {
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(QString, message);
    PlaceDialog dialog(list, moscow, nullptr);
    Child<QLineEdit>(dialog, "placeLatitude")->setText(latitude);
    Child<QLineEdit>(dialog, "placeLongitude")->setText(longitude);
    dialog.TryAccept();
    // Rejected input leaves Chosen empty and the dialog unaccepted, so the user can correct the
    // fields.
    QVERIFY(!dialog.Chosen());
    QVERIFY(dialog.result() != QDialog::Accepted);
    QVERIFY(Child<QLabel>(dialog, "placeMessage")->text().startsWith(message));
  }

  void unknownCityIsSaid() {
    PlaceDialog dialog(list, moscow, nullptr);
    // A name with no match empties the list and puts a message in the label instead of leaving it
    // blank.
    Child<QLineEdit>(dialog, "placeSearch")->setText("Атлантида");
    QCOMPARE(Child<QListWidget>(dialog, "placeList")->count(), 0);
    QVERIFY(!Child<QLabel>(dialog, "placeMessage")->text().isEmpty());
  }

  // The window reports Moscow for a fresh settings file; SetPlace must reach the file itself,
  // because a second store opened on the same path reads the new name and longitude.
  void windowStoresAndShowsTheChosenPlace() {
    QTemporaryDir folder;
    SettingsStore store(folder.filePath("settings.ini"));
    MainWindow window(store, SELENAR_DATA_DIR, folder.filePath("Current_page.html"));
    QCOMPARE(QString::fromStdString(window.CurrentPlace().name), QString("Москва"));
    window.SetPlace({"Новосибирск", {55.0302, 82.9204}});
    SettingsStore again(folder.filePath("settings.ini"));
    QCOMPARE(again.ReadSetting("", "Place", ""), QString("Новосибирск"));
    QCOMPARE(again.ReadSetting("", "Longitude", ""), QString("82.9204"));
  }
};

QTEST_MAIN(PlaceDialogTest)
#include "place_dialog_test.moc"
