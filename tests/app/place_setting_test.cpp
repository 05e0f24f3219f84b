// The setting "Место": stored keys, bad values and the default place.
#include "app/place_setting.h"

#include <QTemporaryDir>
#include <QTest>

#include "tests/support/tz_guard.h"

using namespace selenar;

// Each test starts with no store.ini (init deletes it), so ReadPlaceSetting falls back to its
// default unless the test writes keys first.
class PlaceSettingTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder;
  std::vector<NamedPlace> list = ReadPlaceList(SELENAR_DATA_DIR "/places.txt");

 private slots:
  // init runs before every test function and every data row, so rows never see each other's keys.
  void init() { QFile::remove(folder.filePath("store.ini")); }

  void defaultIsTheZoneCity_data() {
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    // Each row pairs a time zone with the city expected by default; the check allows 0.05 degrees,
    // so the listed coordinates need not match these figures exactly.
    QTest::newRow("Moscow") << "Europe/Moscow"
                            << "Москва" << 55.7558 << 37.6178;
    QTest::newRow("Novosibirsk") << "Asia/Novosibirsk"
                                 << "Новосибирск" << 55.0333 << 82.9167;
  }
  void defaultIsTheZoneCity() {
    QFETCH(QString, zone);
    QFETCH(QString, name);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    const QByteArray zoneName = zone.toUtf8();
    // The zone applies only while timeZone lives; zoneName is kept in a local so the pointer
    // passed to it stays valid.
    testing::ScopedTimeZone timeZone(zoneName.constData());
    SettingsStore store(folder.filePath("store.ini"));
    const Place place = ReadPlaceSetting(store, list);
    QCOMPARE(QString::fromStdString(place.name), name);
    QVERIFY(std::abs(place.geo.latitude - latitude) < 0.05);
    QVERIFY(std::abs(place.geo.longitude - longitude) < 0.05);
  }

  // Each row stores a name with coordinates that are words, out of range (latitude 95, longitude
  // -181), half missing or empty; the whole stored place is then ignored, name included, and the
  // zone's city is returned.
  void badValuesCountAsAbsent_data() {
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::newRow("words") << "north"
                           << "east";
    QTest::newRow("out of range") << "95"
                                  << "37";
    QTest::newRow("longitude out of range") << "55"
                                            << "-181";
    QTest::newRow("half") << "55.1"
                          << "";
    QTest::newRow("empty") << ""
                           << "";
  }
  void badValuesCountAsAbsent() {
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    testing::ScopedTimeZone timeZone("Asia/Novosibirsk");
    SettingsStore store(folder.filePath("store.ini"));
    store.WriteSetting(SettingsStore::kMainSection, "Place", "Нигде");
    store.WriteSetting(SettingsStore::kMainSection, "Latitude", latitude);
    store.WriteSetting(SettingsStore::kMainSection, "Longitude", longitude);
    QCOMPARE(QString::fromStdString(ReadPlaceSetting(store, list).name), QString("Новосибирск"));
  }

  void writtenPlaceReadsBack() {
    SettingsStore store(folder.filePath("store.ini"));
    WritePlaceSetting(store, {"Дача", {56.1234, -3.5}});
    // Sync must succeed before a second store reads the same file.
    QVERIFY(store.Sync());
    SettingsStore again(folder.filePath("store.ini"));
    // Coordinates are stored as short decimal text, "56.1234", so the file stays readable by hand.
    QCOMPARE(again.ReadSetting(SettingsStore::kMainSection, "Latitude", ""), QString("56.1234"));
    const Place place = ReadPlaceSetting(again, list);
    // A name that is not in the city list still comes back as stored, with a negative longitude
    // intact.
    QCOMPARE(QString::fromStdString(place.name), QString("Дача"));
    QCOMPARE(place.geo.latitude, 56.1234);
    QCOMPARE(place.geo.longitude, -3.5);
  }
};

QTEST_MAIN(PlaceSettingTest)
#include "place_setting_test.moc"
