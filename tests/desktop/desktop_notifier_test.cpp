// The notices on a private session bus (run under dbus-run-session), with a
// recording notification service in place of the desktop's.
#include "desktop/desktop_notifier.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace selenar;

namespace {

SerialDate At(int y, int m, int d, int h = 0, int mi = 0) {
  return SerialDate::FromFields(y, m, d, h, mi);
}

// Moscow's zone; the phase times expected below are local to it.
const FixedTimeZone kMoscow(-180);

}  // namespace

// Answers Notify the way a notification server does and keeps every call.
class RecordingService : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  // One recorded Notify call; only the hint keys are kept, enough to see that image-data was sent.
  struct Call {
    QString app, icon, summary, body;
    QStringList actions;
    QStringList hints;
  };
  QList<Call> calls;

 public slots:
  // The replaces-id and timeout arguments are ignored. The call count is returned as the id, so
  // ids start at 1 in each test once init clears the list.
  uint Notify(const QString& app, uint, const QString& icon, const QString& summary,
              const QString& body, const QStringList& actions, const QVariantMap& hints, int) {
    calls.append({app, icon, summary, body, actions, hints.keys()});
    return uint(calls.size());
  }
  // Reports action support.
  QStringList GetCapabilities() { return {"actions", "body"}; }
  void CloseNotification(uint) {}
};

class DesktopNotifierTest : public QObject {
  Q_OBJECT

 private slots:
  // A second named connection makes the service a separate bus client from the notifier, exported
  // at the notifier's path and name. The tests are skipped when there is no session bus or the
  // name is already owned.
  void initTestCase() {
    if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus (dbus-run-session)");
    serviceBus_ = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "recording-service"));
    QVERIFY(serviceBus_->isConnected());
    QVERIFY(serviceBus_->registerObject(DesktopNotifier::kPath, &service_,
                                        QDBusConnection::ExportAllSlots));
    if (!serviceBus_->registerService(DesktopNotifier::kService)) {
      QSKIP("another notification service owns the bus");
    }
    QVERIFY(dir_.isValid());
  }

  void cleanupTestCase() {
    // initTestCase may skip before connecting, hence the check.
    if (serviceBus_) QDBusConnection::disconnectFromBus("recording-service");
  }

  // Every test starts with no calls and empty settings, so nothing counts as already told.
  void init() {
    service_.calls.clear();
    settings_ = std::make_unique<QSettings>(dir_.filePath("selenar.ini"), QSettings::IniFormat);
    settings_->clear();
  }

  // The minute's check sends a note day and a full moon; a restart sends
  // nothing again; the options off send nothing.
  void noteAndPhaseOnceAcrossRestarts() {
    DesktopNotifier notifier;
    const SerialDate now = At(2026, 12, 24, 3, 0);
    {
      NoticeSchedule schedule = Schedule(now);
      schedule.phasesOn = true;
      Check(schedule, notifier, now);
    }
    // Calls arrive asynchronously over the bus, so QTRY waits for them.
    QTRY_COMPARE(service_.calls.size(), 2);
    const RecordingService::Call note = service_.calls[0], phase = service_.calls[1];
    QCOMPARE(note.app, QString("Selenar"));
    QCOMPARE(note.icon, QString("selenar"));
    QCOMPARE(note.summary, QString("Заметка на 24 декабря"));
    // Line breaks become LF, and <, > and & become entities in the body.
    QCOMPARE(note.body, QString("Купить ёлку\n&lt;большую&gt; &amp; пушистую"));
    QVERIFY(note.actions.contains("default"));
    QVERIFY(note.hints.contains("image-data"));
    QCOMPARE(phase.summary, QString("Полнолуние сегодня в 4:29"));
    QVERIFY(phase.actions.contains("default"));
    QVERIFY(phase.hints.contains("image-data"));

    // Restarted half an hour later: nothing is told twice.
    NoticeSchedule restarted = Schedule(now.AddMinutes(30));
    restarted.phasesOn = true;
    Check(restarted, notifier, now.AddMinutes(30));
    QTest::qWait(300);
    QCOMPARE(service_.calls.size(), 2);
  }

  void optionsOffSendNothing() {
    DesktopNotifier notifier;
    NoticeSchedule schedule = Schedule(At(2026, 12, 24, 3, 0));
    schedule.notesOn = false;
    schedule.phasesOn = false;
    Check(schedule, notifier, At(2026, 12, 24, 3, 0));
    QTest::qWait(300);
    QCOMPARE(service_.calls.size(), 0);
  }

  // Clicking a notice reports its moment; another program's click does not.
  void clickOpensTheDay() {
    DesktopNotifier notifier;
    QSignalSpy opened(&notifier, &DesktopNotifier::opened);
    NoticeSchedule schedule = Schedule(At(2026, 12, 24, 3, 0));
    // Only the note is due, since phases are off unless phasesOn is set.
    Check(schedule, notifier, At(2026, 12, 24, 3, 0));
    QTRY_COMPARE(service_.calls.size(), 1);
    QTest::qWait(100);  // the reply with the id reaches the notifier
    // Id 77 was never issued, so only the click on id 1, the first call, is reported.
    Invoke(77, "default");
    Invoke(1, "default");
    QTRY_COMPARE(opened.size(), 1);
    // opened carries the notice's moment as a SerialDate value; for a note that is midnight of its
    // day.
    QCOMPARE(opened[0][0].toDouble(), At(2026, 12, 24).value);
  }

  // Without a service the tray's message takes the notice; without a tray,
  // nothing is shown.
  void withoutServiceFallsBack() {
    // With the name released no server answers, and Show emits fellBack with false while no
    // fallback is set.
    QVERIFY(serviceBus_->unregisterService(DesktopNotifier::kService));
    DesktopNotifier notifier;
    QSignalSpy fellBack(&notifier, &DesktopNotifier::fellBack);
    const Notice notice{Notice::Kind::FullMoon, At(2026, 12, 24, 4, 29),
                        "Полнолуние сегодня в 4:29", "24 декабря 2026"};
    notifier.Show(notice);
    QTRY_COMPARE(fellBack.size(), 1);
    QCOMPARE(fellBack[0][0].toBool(), false);

    QString shown;
    // A fallback returning true makes fellBack report true, and the service still receives no
    // call.
    notifier.fallback = [&shown](const Notice& told) {
      shown = told.title;
      return true;
    };
    notifier.Show(notice);
    QTRY_COMPARE(fellBack.size(), 2);
    QCOMPARE(fellBack[1][0].toBool(), true);
    QCOMPARE(shown, notice.title);
    QCOMPARE(service_.calls.size(), 0);
    // The name is taken back so the tests that follow find the service again.
    QVERIFY(serviceBus_->registerService(DesktopNotifier::kService));
  }

 private:
  // The schedule reads and writes settings_; the note lookup returns a CRLF note with markup
  // characters only for 24 December.
  NoticeSchedule Schedule(SerialDate started) {
    return NoticeSchedule(
        *settings_,
        [](SerialDate date) {
          return date == At(2026, 12, 24) ? QString("Купить ёлку\r\n<большую> & пушистую")
                                          : QString();
        },
        started, kMoscow);
  }

  // What the window's minute timer does.
  static void Check(NoticeSchedule& schedule, DesktopNotifier& notifier, SerialDate now) {
    for (const Notice& notice : schedule.Take(now)) notifier.Show(notice);
  }

  // Emits ActionInvoked from the service's connection, as a server does after a click.
  void Invoke(uint id, const QString& action) {
    QDBusMessage signal = QDBusMessage::createSignal(DesktopNotifier::kPath,
                                                     DesktopNotifier::kService, "ActionInvoked");
    signal << id << action;
    QVERIFY(serviceBus_->send(signal));
  }

  RecordingService service_;
  std::unique_ptr<QDBusConnection> serviceBus_;
  QTemporaryDir dir_;
  std::unique_ptr<QSettings> settings_;
};

QTEST_MAIN(DesktopNotifierTest)
#include "desktop_notifier_test.moc"
