// Settings, start-up, single instance and shutdown, under the offscreen
// platform.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/home_folder.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "app/window_settings.h"

using namespace selenar;

// Each test starts with no settings.ini, so reads fall back to defaults unless WriteRaw or the
// test writes keys first.
class ShellTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  QString StoreFile() const { return folder.filePath("settings.ini"); }

  // Writes one raw text value into the main section and syncs, leaving the file as an earlier run
  // or a hand edit might.
  void WriteRaw(const QString& key, const QString& text) {
    SettingsStore store(StoreFile());
    store.WriteSetting(SettingsStore::kMainSection, key, text);
    store.Sync();
  }

  // The window is built on the caller's store, so the test can inspect that store after ExitMe.
  std::unique_ptr<MainWindow> MakeWindow(SettingsStore& store) {
    return std::make_unique<MainWindow>(store, SELENAR_DATA_DIR,
                                        folder.filePath("Current_page.html"));
  }

 private slots:
  void init() { QFile::remove(StoreFile()); }

  // With no keys at all, every field takes its default and a loaded window shows the matching
  // state: notes and ecliptic checked, the first tab open, and readyMarker set to "ok".
  void emptyStoreGivesTheDefaults() {
    SettingsStore store(StoreFile());
    const WindowSettings s = ReadWindowSettings(store);
    QVERIFY(!s.top && !s.left);
    QVERIFY(s.zam);
    QVERIFY(s.ecliptic);
    QVERIFY(!s.customColor);
    QCOMPARE(s.color, 0);
    QCOMPARE(s.colorValue, kButtonFaceColour);
    QCOMPARE(s.fontSize, 1);
    QVERIFY(!s.toTray);
    QCOMPARE(s.category, 0);

    auto window = MakeWindow(store);
    window->Load();
    QVERIFY(window->NotesAction()->isChecked());
    QVERIFY(window->EclipticAction()->isChecked());
    QCOMPARE(window->Tabs()->currentPage, 0);
    QCOMPARE(window->readyMarker, QString("ok"));
  }

  // Every field is set away from its default, written, synced and read back through a second store
  // on the same file.
  void everyKeyRoundTrips() {
    WindowSettings written;
    written.top = 1500;
    written.left = 2250;
    written.zam = false;
    written.ecliptic = false;
    written.customColor = false;
    written.colorValue = 0x00C0FFC0;
    written.color = 7;
    written.fontSize = 3;
    written.toTray = true;
    written.category = 2;
    {
      SettingsStore store(StoreFile());
      WriteWindowSettings(store, written, true, false);
      QVERIFY(store.Sync());
    }
    SettingsStore store(StoreFile());
    const WindowSettings read = ReadWindowSettings(store);
    QCOMPARE(read.top, written.top);
    QCOMPARE(read.left, written.left);
    QCOMPARE(read.zam, written.zam);
    QCOMPARE(read.ecliptic, written.ecliptic);
    QCOMPARE(read.colorValue, written.colorValue);
    QCOMPARE(read.color, written.color);
    QCOMPARE(read.fontSize, written.fontSize);
    QCOMPARE(read.toTray, written.toTray);
    QCOMPARE(read.category, written.category);
    // Booleans are stored as the words True and False; the raw text of InTray and Zam shows this.
    QCOMPARE(store.ReadSetting("", "InTray", ""), QString("False"));
    QCOMPARE(store.ReadSetting("", "Zam", ""), QString("False"));
  }

  // With the custom colour on, writing the settings leaves the stored scheme index at 4 rather
  // than taking the 6 in the struct.
  void customColourLeavesTheSchemeIndex() {
    WriteRaw("Color", "4");
    SettingsStore store(StoreFile());
    WindowSettings s = ReadWindowSettings(store);
    s.customColor = true;
    s.color = 6;
    WriteWindowSettings(store, s, true, false);
    QCOMPARE(store.ReadInt("Color", -1), 4);
    QVERIFY(store.ReadBool("CustomColor", false));
  }

  // Unreadable text in every key falls back to each default, with two exceptions written next: a
  // numeric Color of 12 and a FontSize of -3.
  void garbageInEveryKeyGivesTheDefaults() {
    for (const char* key : {"Top", "Left", "Zam", "Ecliptic", "CustomColor", "ColorValue", "Color",
                            "FontSize", "ToTray", "Category", "FromMoonrise", "Precise"}) {
      WriteRaw(key, "x7!");
    }
    WriteRaw("Color", "12");     // no such scheme: kept, and no scheme is checked
    WriteRaw("FontSize", "-3");  // no such size
    SettingsStore store(StoreFile());
    const WindowSettings s = ReadWindowSettings(store);
    QVERIFY(!s.top && !s.left);
    QVERIFY(s.zam && s.ecliptic && !s.customColor && !s.toTray);
    QVERIFY(!s.fromMoonrise && !s.precise);
    QCOMPARE(s.colorValue, kButtonFaceColour);
    // An out-of-range scheme number is kept as read, not reset to 0.
    QCOMPARE(s.color, 12);
    QCOMPARE(s.fontSize, 1);
    QCOMPARE(s.category, 0);
  }

  // ParseBoolText accepts True and False in any case, 0 as false and -1 as true; a word like yes,
  // or empty text, gives no value.
  void booleanTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");  // -1: not a boolean
    QTest::newRow("True") << "True" << 1;
    QTest::newRow("false, any case") << "fALSE" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("minus one") << "-1" << 1;
    QTest::newRow("word") << "yes" << -1;
    QTest::newRow("empty") << "" << -1;
  }
  void booleanTexts() {
    QFETCH(QString, text);
    QFETCH(int, value);
    const auto parsed = ParseBoolText(text);
    QCOMPARE(parsed.has_value() ? int(*parsed) : -1, value);
  }

  void openingEdgeCentresBelowOne_data() {
    QTest::addColumn<double>("stored");  // NaN: absent
    QTest::addColumn<double>("window");
    QTest::addColumn<double>("availableStart");
    QTest::addColumn<double>("availableExtent");
    QTest::addColumn<double>("expected");
    // A 14000-twip screen.
    QTest::newRow("absent") << double(NAN) << 8000.0 << 0.0 << 14000.0 << 3000.0;
    // Centring puts the window at available start plus half the spare room: 0 + (14000 − 8000) / 2
    // = 3000, and in the offset row 600 + (13000 − 8000) / 2 = 3100.
    QTest::newRow("zero") << 0.0 << 8000.0 << 0.0 << 14000.0 << 3000.0;
    QTest::newRow("negative") << -150.0 << 8000.0 << 0.0 << 14000.0 << 3000.0;
    // A stored edge of 1 or more is kept while the window still ends on screen: 6000 + 8000 =
    // 14000 is kept, 6001 is centred, as are 0, negatives and absurd values.
    QTest::newRow("one") << 1.0 << 8000.0 << 0.0 << 14000.0 << 1.0;
    QTest::newRow("kept") << 1200.0 << 8000.0 << 0.0 << 14000.0 << 1200.0;
    QTest::newRow("last place on screen") << 6000.0 << 8000.0 << 0.0 << 14000.0 << 6000.0;
    QTest::newRow("past the screen") << 6001.0 << 8000.0 << 0.0 << 14000.0 << 3000.0;
    QTest::newRow("absurd") << 1e300 << 8000.0 << 0.0 << 14000.0 << 3000.0;
    QTest::newRow("centred on the available area")
        << double(NAN) << 8000.0 << 600.0 << 13000.0 << 3100.0;
    // A window larger than the area goes to the start of the available area: 0 here and 450 below
    // the panel, whatever was stored.
    QTest::newRow("window larger than the screen")
        << double(NAN) << 15000.0 << 0.0 << 14000.0 << 0.0;
    QTest::newRow("larger, below a panel") << 900.0 << 15000.0 << 450.0 << 13550.0 << 450.0;
  }
  void openingEdgeCentresBelowOne() {
    QFETCH(double, stored);
    QFETCH(double, window);
    QFETCH(double, availableStart);
    QFETCH(double, availableExtent);
    QFETCH(double, expected);
    const std::optional<double> value = std::isnan(stored) ? std::nullopt : std::optional(stored);
    QCOMPARE(OpeningEdge(value, 14000, window, {availableStart, availableExtent}), expected);
  }

  // The window is moved and minimised before exit, yet Top and Left keep the earlier values;
  // Ecliptic is still written as True, so the other settings are saved.
  void exitWhileMinimisedKeepsThePosition() {
    WriteRaw("Top", "1500");
    WriteRaw("Left", "2250");
    SettingsStore store(StoreFile());
    auto window = MakeWindow(store);
    window->Load();
    window->show();
    window->move(10, 10);
    window->setWindowState(Qt::WindowMinimized);
    window->ExitMe();
    SettingsStore reread(StoreFile());
    QCOMPARE(reread.ReadSetting("", "Top", ""), QString("1500"));
    QCOMPARE(reread.ReadSetting("", "Left", ""), QString("2250"));
    QCOMPARE(reread.ReadSetting("", "Ecliptic", ""), QString("True"));
  }

  // Both moon-model options are off at first; triggering FromMoonrise and exiting stores True for
  // it and False for Precise, and the next window starts with them so.
  void moonModelOptionsAreKept() {
    {
      SettingsStore store(StoreFile());
      auto window = MakeWindow(store);
      window->Load();
      QVERIFY(!window->FromMoonriseAction()->isChecked() && !window->PreciseAction()->isChecked());
      window->FromMoonriseAction()->trigger();
      window->ExitMe();
    }
    SettingsStore store(StoreFile());
    QCOMPARE(store.ReadSetting("", "FromMoonrise", ""), QString("True"));
    QCOMPARE(store.ReadSetting("", "Precise", ""), QString("False"));
    auto window = MakeWindow(store);
    window->Load();
    QVERIFY(window->FromMoonriseAction()->isChecked() && !window->PreciseAction()->isChecked());
  }

  // ShowAbout writes the page file and ExitMe deletes it.
  void exitDeletesThePageFile() {
    SettingsStore store(StoreFile());
    auto window = MakeWindow(store);
    window->Load();
    window->ShowAbout();
    QVERIFY(QFile::exists(window->PagePath()));
    window->ExitMe();
    QVERIFY(!QFile::exists(window->PagePath()));
  }

  // A regular file stands where the store's folder should be, so the store cannot be written;
  // Load, ShowAbout and ExitMe must still finish.
  void unwritableStoreLeavesTheProgramRunning() {
    QFile blocker(folder.filePath("not-a-folder"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsStore store(folder.filePath("not-a-folder/settings.ini"));
    auto window = MakeWindow(store);
    window->Load();
    window->ShowAbout();
    window->ExitMe();
    QVERIFY(!store.Sync());
    QVERIFY(!QFile::exists(window->PagePath()));  // the other steps still ran
  }

  // The splash is handed over before Load; activation is delivered later, so the test polls up to
  // 3 seconds for the splash to hide.
  void splashClosesAfterTheFirstActivation() {
    SettingsStore store(StoreFile());
    auto window = MakeWindow(store);
    QWidget splash;
    splash.show();
    window->SetSplash(&splash);
    window->Load();
    window->show();
    window->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 3000);
  }

  // A lock that cannot be made is reported, never a silent end.
  void unusableLockFolderIsReported() {
    // The lock folder would sit under a regular file and so cannot be made; the claim fails and
    // the message names the lock path.
    QFile blocker(folder.filePath("plain-file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SingleInstance instance(folder.filePath("plain-file/runtime"));
    QCOMPARE(instance.ClaimInstance(), SingleInstance::Claim::Failed);
    QVERIFY(instance.ErrorText().contains(instance.LockPath()));
  }

  // A folder in the lock's place says so, not that a program runs.
  void aFolderInPlaceOfTheLockIsNamed() {
    QTemporaryDir runtime;
    // A folder takes the name selenar.lock in the runtime folder, so the lock cannot be claimed;
    // the message must name the path and must not claim that the program is already running.
    QVERIFY(QDir(runtime.path()).mkdir("selenar.lock"));
    SingleInstance instance(runtime.path());
    QCOMPARE(instance.ClaimInstance(), SingleInstance::Claim::Failed);
    QVERIFY(instance.ErrorText().contains(instance.LockPath()));
    QVERIFY(!instance.ErrorText().contains("уже запущена"));
  }

  // Without a usable HOME the per-user folders come from the password
  // database, never from the file-system root.
  void homeComesFromThePasswordDatabase() {
    // Tests are skipped when the password database has no entry for the user; HOME and
    // XDG_CONFIG_HOME are saved so they can be restored at the end.
    const passwd* user = ::getpwuid(::getuid());
    if (user == nullptr || user->pw_dir == nullptr) QSKIP("no password entry for this user");
    const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    // Without XDG_CONFIG_HOME the generic config location follows HOME, so the check below shows
    // that Qt sees the repaired value.
    qunsetenv("XDG_CONFIG_HOME");
    // A null entry stands for HOME being unset; the empty and relative values are repaired just as
    // an unset one is.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/home"}) {
      if (value) {
        qputenv("HOME", value);
      } else {
        qunsetenv("HOME");
      }
      QString error;
      QVERIFY(EnsureHomeFolder(&error));
      QCOMPARE(qgetenv("HOME"), QByteArray(user->pw_dir));
      QVERIFY(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                  .startsWith(QFile::decodeName(user->pw_dir)));
    }
    qputenv("HOME", "/somewhere/else");
    // A null error pointer is accepted, and a HOME that is already set stays as it is.
    QVERIFY(EnsureHomeFolder(nullptr));
    QCOMPARE(qgetenv("HOME"), QByteArray("/somewhere/else"));  // a set HOME is the user's
    qputenv("HOME", home);
    if (!config.isNull()) qputenv("XDG_CONFIG_HOME", config);
  }

  // A settings file that links to a pipe, a folder or nowhere is neither
  // read nor replaced; the settings live in memory for the run. A link to a
  // regular file is followed.
  void onlyRegularSettingsFilesAreWritten() {
    // The settings path is a link, pointed in turn at a pipe, a folder and a path that does not
    // exist.
    QTemporaryDir place;
    const QString fifo = place.filePath("fifo"), link = place.filePath("settings.ini");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(QDir(place.path()).mkdir("folder"));
    for (const QString& target : {fifo, place.filePath("folder"), place.filePath("nowhere")}) {
      QVERIFY(QFile::link(target, link));
      {
        // Such a store reports itself unwritable with a message naming the link, yet keeps values
        // in memory for the run: the write reads back while Sync fails.
        SettingsStore store(link);
        QVERIFY(!store.Writable());
        QVERIFY(store.RefusalText().contains(link));
        store.WriteInt("Top", 1500);
        QCOMPARE(store.ReadInt("Top", 0), 1500);
        QVERIFY(!store.Sync());
      }
      // The link is left as it was, no regular file takes the target's place, and the missing
      // target is not created.
      QVERIFY(QFileInfo(link).isSymLink());
      QVERIFY(!QFileInfo(target).isFile());
      QVERIFY(!QFile::exists(place.filePath("nowhere")));
      QVERIFY(QFile::remove(link));
    }
    // A file that becomes a link to a pipe while the program runs.
    {
      // After the loop the link is gone, so this store opens on a missing path and counts as
      // writable until the path becomes a link to the pipe.
      SettingsStore store(link);
      QVERIFY(store.Writable());
      // The link was already removed, so a failed remove is expected and the check must still
      // pass.
      QVERIFY(QFile::remove(link) || true);
      QVERIFY(QFile::link(fifo, link));
      store.WriteInt("Top", 1500);
      // Sync checks the path again at write time and refuses the pipe it now leads to.
      QVERIFY(!store.Sync());
    }
    QVERIFY(QFileInfo(link).isSymLink() && QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    QVERIFY(QFile::remove(link));
    // Through a link to a regular file, the file is written and the link stays.
    QFile real(place.filePath("real.ini"));
    // An empty regular file is the link's target this time.
    QVERIFY(real.open(QIODevice::WriteOnly));
    real.close();
    QVERIFY(QFile::link(real.fileName(), link));
    {
      SettingsStore store(link);
      QVERIFY(store.Writable());
      store.WriteInt("Top", 1500);
      QVERIFY(store.Sync());
    }
    QVERIFY(QFileInfo(link).isSymLink());
    // Reading the real file shows the write went through the link, and the link itself is still a
    // link.
    QCOMPARE(SettingsStore(real.fileName()).ReadInt("Top", 0), 1500);
  }

  // A system clock outside the range selects the nearest end of it.
  void aClockOutsideTheRangeSelectsItsEnd() {
    // Moments past the range snap to its nearest end: 2300 becomes the last second of 2100, and
    // 1850 becomes 1 January 1900 at midnight.
    SettingsStore store(StoreFile());
    auto window = MakeWindow(store);
    window->Load();
    window->SetTime(SerialDate::FromFields(2300, 6, 30, 12));
    QCOMPARE(window->SelectedMoment(), SerialDate::FromFields(2100, 12, 31, 23, 59, 59));
    window->SetTime(SerialDate::FromFields(1850, 12, 1, 23, 59));
    QCOMPARE(window->SelectedMoment(), SerialDate::FromFields(1900, 1, 1));
  }

  // A lock folder that belongs to another user is refused, not shared.
  void someoneElsesLockFolderIsRefused() {
    // Giving the folder to uid and gid 65534 needs root, so other users skip the test; the claim
    // must fail without creating a lock inside.
    QTemporaryDir foreign;
    if (::getuid() != 0 || ::chown(foreign.path().toLocal8Bit().constData(), 65534, 65534) != 0) {
      QSKIP("needs root to give a folder away");
    }
    SingleInstance instance(foreign.path());
    QCOMPARE(instance.ClaimInstance(), SingleInstance::Claim::Failed);
    QVERIFY(instance.ErrorText().contains(foreign.path()));
    QVERIFY(!QFile::exists(instance.LockPath()));
  }

  // The socket sits beside the lock; one left by a killed run is replaced.
  void socketLivesBesideTheLock() {
    // A regular file left at the socket path stands in for a killed run; the first claim must
    // still succeed and use that same path.
    QTemporaryDir runtime;
    QFile stale(runtime.filePath("selenar.socket"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    SingleInstance first(runtime.path());
    QCOMPARE(first.ClaimInstance(), SingleInstance::Claim::First);
    QCOMPARE(first.SocketPath(), runtime.filePath("selenar.socket"));
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    // A second claim in the same folder is forwarded, and the first instance emits
    // activationRequested once the message arrives, which QTRY waits for.
    SingleInstance second(runtime.path());
    QCOMPARE(second.ClaimInstance(), SingleInstance::Claim::Forwarded);
    QTRY_COMPARE(activated.count(), 1);
  }

  // Several starts at once leave exactly one running; a killed one leaves a
  // stale lock that does not block the next start.
  void oneInstancePerUser() {
    // The program is started as separate processes with a private HOME, XDG folders and the
    // offscreen platform; the runtime folder is made readable, writable and searchable by the
    // owner only.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(home.filePath("runtime"));
    QFile::setPermissions(home.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto start = [&environment] {
      auto process = std::make_unique<QProcess>();
      process->setProcessEnvironment(environment);
      process->start(SELENAR_PROGRAM);
      return process;
    };
    const auto finished = [](const std::vector<std::unique_ptr<QProcess>>& processes) {
      return std::count_if(processes.begin(), processes.end(), [](const auto& process) {
        return process->state() == QProcess::NotRunning;
      });
    };
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < 3; ++i) starts.push_back(start());
    // Of three near-simultaneous starts, two must end within 5 seconds and each of those with exit
    // code 0, leaving one running.
    QTRY_COMPARE_WITH_TIMEOUT(finished(starts), 2, 5000);
    for (auto& process : starts) {
      if (process->state() == QProcess::NotRunning) QCOMPARE(process->exitCode(), 0);
    }
    // Killing every process, the running one included, leaves that one's lock in place.
    for (auto& process : starts) {
      process->kill();  // no chance to clean up: the lock stays behind
      process->waitForFinished();
    }

    // The next start takes over the stale lock: a later one finds it running.
    std::vector<std::unique_ptr<QProcess>> restart;
    restart.push_back(start());
    // The pause lets the first restart take over the stale lock; the second must then end within 5
    // seconds while the first keeps running.
    QTest::qWait(300);
    restart.push_back(start());
    QVERIFY(restart.back()->waitForFinished(5000));
    QCOMPARE(restart.front()->state(), QProcess::Running);
    restart.front()->kill();
    restart.front()->waitForFinished();
  }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
