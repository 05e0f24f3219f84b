// Start with the system: the shipped desktop entry copied into, and deleted
// from, the autostart folder under XDG_CONFIG_HOME.
#include "desktop/autostart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace selenar;

// Every test gets fresh config and data folders. XDG_CONFIG_HOME points at the config folder, and
// the data folder holds a shipped entry with known contents.
class AutoStartTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> config;
  std::unique_ptr<QTemporaryDir> data;

  // The expected copy: autostart/Selenar.desktop under the config folder.
  QString Installed() const { return config->filePath("autostart/Selenar.desktop"); }

 private slots:
  // init runs before each test, so every test starts with no entry installed.
  void init() {
    config = std::make_unique<QTemporaryDir>();
    data = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", config->path().toUtf8());
    QFile shipped(data->filePath("Selenar.desktop"));
    QVERIFY(shipped.open(QIODevice::WriteOnly));
    shipped.write("[Desktop Entry]\nName=Selenar\n");
  }

  void installedPathLiesInTheAutostartFolder() {
    QCOMPARE(InstalledShortcutPath(), Installed());
    // A separator is added only when one is missing.
    QCOMPARE(WithTrailingSeparator("/a/b"), "/a/b/");
    QCOMPARE(WithTrailingSeparator("/a/b/"), "/a/b/");
  }

  void toggleCopiesAndDeletes() {
    QVERIFY(!AutoStartInstalled());
    // SetAutoStart takes the folder holding the shipped entry and creates the autostart folder
    // itself.
    SetAutoStart(true, data->path());  // the autostart folder does not exist yet
    QVERIFY(AutoStartInstalled());
    QFile copy(Installed());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), "[Desktop Entry]\nName=Selenar\n");
    copy.close();

    SetAutoStart(false, data->path());
    QVERIFY(!AutoStartInstalled());
    QVERIFY(!QFile::exists(Installed()));
  }

  // A file already at the target path is overwritten with the shipped contents.
  void copyReplacesAFileOfThatName() {
    QDir().mkpath(config->filePath("autostart"));
    QFile stale(Installed());
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();
    SetAutoStart(true, data->path());
    QVERIFY(stale.open(QIODevice::ReadOnly));
    QCOMPARE(stale.readAll(), "[Desktop Entry]\nName=Selenar\n");
  }

  // With no shipped entry in the given folder, enabling leaves nothing installed.
  void missingShippedFileCopiesNothing() {
    QTemporaryDir empty;
    SetAutoStart(true, empty.path());
    QVERIFY(!AutoStartInstalled());
  }
};

QTEST_MAIN(AutoStartTest)
#include "autostart_test.moc"
