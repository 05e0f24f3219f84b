// The notification-area icon's property rules and its mouse events.
#include "desktop/tray_area.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

using namespace selenar;

namespace {

// Returns a non-null icon. The tests treat an empty QIcon as a request to take the tray icon away,
// so a filled 16×16 pixmap is needed before it can be shown.
QIcon SomeIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::yellow);
  return QIcon(pixmap);
}

}  // namespace

// Each private slot is one Qt test case run by QTEST_MAIN; the moc include at the end supplies the
// Q_OBJECT code.
class TrayAreaTest : public QObject {
  Q_OBJECT

 private slots:
  void tipIsTrimmedAndCut() {
    TrayArea tray;
    tray.SetIcon(SomeIcon());
    tray.SetVisible(true);
    // Seventy Cyrillic letters padded with blanks: the stored tip is the trimmed 70 characters,
    // while the system icon receives only the first 63.
    const QString seventy(70, QChar(u'л'));
    tray.SetToolTip("  " + seventy + " ");
    QCOMPARE(tray.ToolTip(), seventy);
    QCOMPARE(tray.SystemIcon()->toolTip(), seventy.left(63));

    // Outer blanks and the trailing CR LF are trimmed; the stored tip keeps the inner CR LF, but
    // the system icon gets a bare LF.
    tray.SetToolTip(" Лунный день: 4\r\nРастущая\r\n");
    QCOMPARE(tray.ToolTip(), "Лунный день: 4\r\nРастущая");
    QCOMPARE(tray.SystemIcon()->toolTip(), "Лунный день: 4\nРастущая");
  }

  void valuesSetWhileHiddenTakeEffectAtTheNextShow() {
    TrayArea tray;
    tray.SetToolTip("Луна в Овне");
    tray.SetIcon(SomeIcon());
    QVERIFY(!tray.Visible());
    QVERIFY(tray.SystemIcon()->toolTip().isEmpty());
    QVERIFY(tray.SystemIcon()->icon().isNull());

    tray.SetVisible(true);
    tray.SetVisible(true);  // already shown: nothing more happens
    QVERIFY(tray.Visible() && tray.SystemIcon()->isVisible());
    QCOMPARE(tray.SystemIcon()->toolTip(), "Луна в Овне");
    QVERIFY(!tray.SystemIcon()->icon().isNull());

    tray.SetVisible(false);
    QVERIFY(!tray.SystemIcon()->isVisible());
  }

  void noPictureTakesTheIconAway() {
    TrayArea tray;
    tray.SetIcon(SomeIcon());
    tray.SetVisible(true);
    tray.SetIcon(QIcon());
    QVERIFY(!tray.Visible());
    QVERIFY(!tray.SystemIcon()->isVisible());
  }

  // The minute's refresh asks for a new tip only: it is not the user's pointer.
  void theRefreshAsksForTheTipOnly() {
    TrayArea tray;
    tray.SetIcon(SomeIcon());
    tray.SetVisible(true);
    QSignalSpy moves(&tray, &TrayArea::MouseMove);
    QSignalSpy refreshes(&tray, &TrayArea::TipRefresh);
    // The refresh runs every 60 s while shown. Shortening it to 1 ms lets QTRY_VERIFY see a
    // refresh within its wait.
    QCOMPARE(tray.RefreshTimer()->interval(), 60 * 1000);
    QVERIFY(tray.RefreshTimer()->isActive());
    tray.RefreshTimer()->setInterval(1);
    QTRY_VERIFY(refreshes.count() > 0);
    QCOMPARE(moves.count(), 0);
    tray.SetVisible(false);
    QVERIFY(!tray.RefreshTimer()->isActive());
  }

  // Each row gives the activation reason, the expected MouseMove count, the button sent with
  // MouseDown (1 for a click, 2 for a context request, 0 for none) and the DblClick count; a
  // middle click produces nothing.
  void clicksBecomeMouseEvents_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("down");  // the button, 0 for none
    QTest::addColumn<int>("doubles");
    QTest::newRow("left click") << int(QSystemTrayIcon::Trigger) << 1 << 1 << 0;
    QTest::newRow("context request") << int(QSystemTrayIcon::Context) << 1 << 2 << 0;
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << 1 << 0 << 1;
    QTest::newRow("middle button") << int(QSystemTrayIcon::MiddleClick) << 0 << 0 << 0;
  }

  void clicksBecomeMouseEvents() {
    QFETCH(int, reason);
    TrayArea tray;
    QSignalSpy moves(&tray, &TrayArea::MouseMove);
    QSignalSpy downs(&tray, &TrayArea::MouseDown);
    QSignalSpy doubles(&tray, &TrayArea::DblClick);
    // Emits the platform signal directly, so no real click is needed.
    emit tray.SystemIcon()->activated(QSystemTrayIcon::ActivationReason(reason));
    // Nothing reaches the owner while the platform is still delivering the click.
    QCOMPARE(moves.count() + downs.count() + doubles.count(), 0);
    // Handling is deferred to the event loop, so the counts change only after the queued events
    // run.
    QCoreApplication::processEvents();
    QTEST(int(moves.count()), "moves");
    QFETCH(int, down);
    QCOMPARE(downs.count(), down ? 1 : 0);
    // The first argument of the first MouseDown emission is the button number.
    if (down) QCOMPARE(downs.first().first().toInt(), down);
    QTEST(int(doubles.count()), "doubles");
  }
};

QTEST_MAIN(TrayAreaTest)
#include "tray_area_test.moc"
