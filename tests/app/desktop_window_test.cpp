// The main window's colour scheme, its notification-area icon, closing, and
// start with the system, under the offscreen platform.
#include <QActionGroup>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "engine/time_zone.h"
#include "ui/colour_scheme.h"

using namespace selenar;

namespace {

QColor FrameFill(QWidget* frame) {
  frame->ensurePolished();
  return frame->grab().toImage().pixelColor(3, frame->height() / 2);  // inside the border
}

}  // namespace

class DesktopWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  QTemporaryDir config;  // XDG_CONFIG_HOME
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<MainWindow> window;

  QString StoreFile() const { return folder.filePath("settings.ini"); }
  QString InstalledShortcut() const { return config.filePath("autostart/Selenar.desktop"); }

  void Write(const QString& key, const QString& text) {
    SettingsStore raw(StoreFile());
    raw.WriteSetting(SettingsStore::kMainSection, key, text);
    raw.Sync();
  }
  void Note(SerialDate date, const QString& text) {
    SettingsStore raw(StoreFile());
    raw.WriteSetting(SettingsStore::kNotesSection, NotesStore::NoteKey(date), text);
    raw.Sync();
  }
  QString Stored(const QString& key) const {
    return SettingsStore(StoreFile()).ReadSetting(SettingsStore::kMainSection, key, "<none>");
  }

  // Puts the window into the notification area showing a day without a note.
  void IntoTheTray() {
    window->SetTime(SerialDate::FromFields(2006, 3, 5, 12, 0, 0));
    window->DayChanged();
    window->NoBalon();
    window->ToTray();
    QVERIFY(!window->isVisible() && window->Tray1()->Visible());
  }

  // A window over the store as written so far; a tray host when asked.
  void Open(bool trayHost, const QString& dataFolder = SELENAR_DATA_DIR) {
    store = std::make_unique<SettingsStore>(StoreFile());
    window = std::make_unique<MainWindow>(*store, dataFolder, folder.filePath("Current_page.html"));
    window->Tray1()->hostAvailable = [trayHost] { return trayHost; };
    window->Load();
    window->show();
    window->ReturnToTrayAfterStart();
  }

  QColor Colour(qint32 value) const { return ResolveColour(value, window->palette()); }

 private slots:
  void initTestCase() { qputenv("XDG_CONFIG_HOME", config.path().toUtf8()); }

  void init() {
    QFile::remove(StoreFile());
    QFile::remove(InstalledShortcut());
  }

  void cleanup() { window.reset(); }

  void schemeColoursTheWindow() {
    Open(false);
    QVERIFY(window->SchemeAction(0)->isChecked());
    window->mnuc_Click(2);  // "Зеленая"
    QCOMPARE(window->HolderColour(), 0x008000);
    QVERIFY(window->SchemeAction(2)->isChecked() && !window->SchemeAction(0)->isChecked());
    QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), QColor(0, 128, 0));
    QCOMPARE(FrameFill(window->findChild<QWidget*>("Shape2")), QColor(175, 215, 175));
    QCOMPARE(FrameFill(window->findChild<QWidget*>("Shape1")), QColor(175, 215, 175));
    QCOMPARE(window->Tabs()->Page(0)->palette().color(QPalette::Window), QColor(175, 215, 175));
    QCOMPARE(window->TopBand()->Strip().pixelColor(0, 29), QColor(0, 128, 0));
    QCOMPARE(window->TopBand()->Strip().pixelColor(0, 0), QColor(56, 184, 56));
    auto* topicBar = window->findChild<GradientBar*>("TopicBar");
    QVERIFY(topicBar);
    QCOMPARE(topicBar->Strip(), window->TopBand()->Strip());

    // Choosing the checked scheme again keeps it checked.
    window->SchemeAction(2)->trigger();
    QVERIFY(window->SchemeAction(2)->isChecked());
  }

  void tabsFollowThePageShown() {
    Open(false);
    window->Tabs()->SwitchPage(PageTabs::kCalendar);
    window->mnuc_Click(6);  // "Темно-серая"
    const QImage calendarTab = window->Tabs()->Shape(1)->grab().toImage();
    const QImage descriptionTab = window->Tabs()->Shape(0)->grab().toImage();
    QCOMPARE(calendarTab.pixelColor(calendarTab.width() / 2, 10), QColor(215, 215, 215));
    QCOMPARE(descriptionTab.pixelColor(descriptionTab.width() / 2, 10), QColor(160, 160, 160));
    window->ShowAbout();
    window->mnuc_Click(6);
    const QImage aboutShown = window->Tabs()->Shape(1)->grab().toImage();
    QCOMPARE(aboutShown.pixelColor(aboutShown.width() / 2, 10), QColor(160, 160, 160));
  }

  void exitStoresTheScheme() {
    Write("Color", "3");
    Open(false);
    window->mnuc_Click(8);
    window->ExitMe();
    QCOMPARE(Stored("Color"), "8");
    QCOMPARE(Stored("CustomColor"), "False");
    QCOMPARE(Stored("ColorValue"), QString::number(0xE0E0E0));
  }

  void systemSchemeStoresItsCode() {
    Open(false);
    window->ExitMe();
    QCOMPARE(Stored("Color"), "0");
    QCOMPARE(Stored("ColorValue"), "-2147483633");
  }

  void customColourFromTheStore() {
    Write("CustomColor", "True");
    Write("ColorValue", "-2147483633");
    Write("Color", "4");
    Open(false);
    QVERIFY(window->CustomSchemeAction()->isChecked());
    QVERIFY(!window->CheckedScheme());
    QCOMPARE(window->centralWidget()->palette().color(QPalette::Window),
             window->palette().color(QPalette::Button));
    window->ExitMe();
    QCOMPARE(Stored("Color"), "4");  // the last scheme stays in place
    QCOMPARE(Stored("CustomColor"), "True");
    QCOMPARE(Stored("ColorValue"), "-2147483633");
  }

  void schemeOutOfRangeChecksNothing() {
    Write("Color", "12");
    Open(false);
    QVERIFY(!window->CheckedScheme());
    QVERIFY(!window->CustomSchemeAction()->isChecked());
    QCOMPARE(window->HolderColour(), kSystemButtonFace);
    window->ExitMe();
    QCOMPARE(Stored("Color"), "12");  // not written: no scheme is checked
  }

  void otherColourDialog() {
    Open(false);
    window->mnuc_Click(5);
    QList<QColor> initials;
    std::array<QRgb, 16> shown{};
    std::optional<QColor> answer;  // cancelled
    window->chooseColour = [&](const QColor& initial, std::array<QRgb, 16>& custom) {
      initials << initial;
      shown = custom;
      if (answer) custom[3] = 0x010203;  // the user edits a custom colour
      return answer;
    };
    window->CustomSchemeAction()->trigger();
    QVERIFY(window->SchemeAction(5)->isChecked());
    QVERIFY(!window->CustomSchemeAction()->isChecked());
    QCOMPARE(window->HolderColour(), 0x80FFFF);

    answer = QColor(10, 20, 200);
    window->CustomSchemeAction()->trigger();
    answer.reset();
    window->CustomSchemeAction()->trigger();
    QCOMPARE(initials, QList<QColor>(3, QColor(255, 0, 0)));
    // The first custom colour took the initial one; the edits are still there.
    QCOMPARE(shown[0], QRgb(0xFF0000));
    QCOMPARE(shown[3], QRgb(0x010203));
    QVERIFY(window->CustomSchemeAction()->isChecked());
    QVERIFY(!window->CheckedScheme());
    QCOMPARE(window->HolderColour(), ColourValue(QColor(10, 20, 200)));
    QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), QColor(10, 20, 200));
  }

  void optionsMenuOrder() {
    Open(false);
    QStringList items;
    for (QAction* action : window->OptionsMenu()->actions()) {
      items << (action->isSeparator() ? "-" : action->text());
    }
    QCOMPARE(items, QStringList({"Показывать заметки", "Показывать Луну на эклиптике",
                                 "Лунные сутки от восхода Луны", "Точный расчёт", "Место…", "-",
                                 "Автозагрузка", "Сворачиваться в значок", "Уведомления", "-",
                                 "Размер шрифта", "Цветовая схема"}));
  }

  // The exclusive choices show as radio items; the custom colour is one of them.
  void schemesAndFontSizesAreRadioItems() {
    Open(false);
    QActionGroup* schemes = window->SchemeAction(0)->actionGroup();
    QVERIFY(schemes && schemes->isExclusive());
    QCOMPARE(window->CustomSchemeAction()->actionGroup(), schemes);
    QCOMPARE(schemes->actions().size(), 10);
    auto* sizes = window->findChild<QMenu*>("mnuFsize");
    QVERIFY(sizes);
    QActionGroup* sizeGroup = sizes->actions().first()->actionGroup();
    QVERIFY(sizeGroup && sizeGroup->isExclusive());
    QCOMPARE(sizeGroup->actions(), sizes->actions());
    QVERIFY(sizes->actions()[1]->isChecked());  // "По умолчанию"
    sizes->actions()[3]->trigger();
    QCOMPARE(sizeGroup->checkedAction(), sizes->actions()[3]);
    sizes->actions()[3]->trigger();  // the checked size stays checked
    QCOMPARE(sizeGroup->checkedAction(), sizes->actions()[3]);
  }

  void closingHidesToTheIcon() {
    Write("ToTray", "False");
    Open(true);
    window->ToTrayAction()->trigger();
    QVERIFY(window->ToTrayAction()->isChecked());
    QVERIFY(window->isVisible() && !window->Tray1()->Visible());  // nothing at once

    QVERIFY(!window->close());
    QVERIFY(!window->isVisible());
    QVERIFY(window->Tray1()->Visible());
    QVERIFY(!window->Tray1()->ToolTip().isEmpty());

    // Right button: the menu with "Развернуть" in bold.
    emit window->Tray1()->SystemIcon()->activated(QSystemTrayIcon::Context);
    QTRY_VERIFY(window->TrayMenu()->isVisible());
    QAction* open = window->TrayMenu()->actions().first();
    QCOMPARE(open->text(), "Развернуть");
    QCOMPARE(window->TrayMenu()->defaultAction(), open);
    QVERIFY(open->font().bold());
    window->TrayMenu()->hide();

    // Left button: back, at the present moment.
    IntoTheTray();
    emit window->Tray1()->SystemIcon()->activated(QSystemTrayIcon::Trigger);
    QTRY_VERIFY(window->isVisible());
    QVERIFY(!window->Tray1()->Visible());
    QVERIFY(window->SelectedMoment().Fields().year > 2006);
  }

  // The click on the icon computes the present; today's note brings the
  // window back, which takes the icon away. That must wait until the
  // platform is done delivering the click: the icon stays while it does.
  void aClickOnANotedTodayKeepsTheIconUntilDelivered_data() {
    QTest::addColumn<int>("reason");
    QTest::newRow("right button") << int(QSystemTrayIcon::Context);
    QTest::newRow("left button") << int(QSystemTrayIcon::Trigger);
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick);
  }
  void aClickOnANotedTodayKeepsTheIconUntilDelivered() {
    QFETCH(int, reason);
    Note(UniversalToLocal(UniversalNow()), "сегодня");
    Open(true);
    IntoTheTray();
    QSystemTrayIcon* icon = window->Tray1()->SystemIcon();
    bool iconThroughout = false, hiddenThroughout = false;
    // Connected after the icon's own handler: runs while the click is still delivered.
    const auto probe = connect(icon, &QSystemTrayIcon::activated, this, [&] {
      iconThroughout = icon->isVisible();
      hiddenThroughout = !window->isVisible();
    });
    emit icon->activated(QSystemTrayIcon::ActivationReason(reason));
    disconnect(probe);
    QVERIFY(iconThroughout);
    QVERIFY(hiddenThroughout);
    // Then the reminder of today brings the window back.
    QTRY_VERIFY(window->isVisible());
    QVERIFY(!window->Tray1()->Visible());
    QVERIFY(window->Balloon() && window->Balloon()->isVisible());
    QCOMPARE(window->Balloon()->Title()->text(),
             Balon::ReminderTitle(UniversalToLocal(UniversalNow())));
    window->TrayMenu()->hide();
  }

  // The refresh while in the notification area renews the tip for the
  // present and nothing else: no reminder, no window, the moment stays.
  void theMinuteRefreshOnlyRenewsTheTip() {
    Note(UniversalToLocal(UniversalNow()), "сегодня");
    Open(true);
    IntoTheTray();
    const QString before =
        QString::fromStdString(ComputeDayValues(UniversalToLocal(UniversalNow())).tooltip);
    window->Tray1()->RefreshTimer()->setInterval(1);
    QTest::qWait(50);
    const QString after =
        QString::fromStdString(ComputeDayValues(UniversalToLocal(UniversalNow())).tooltip);
    QVERIFY(!window->isVisible());
    QVERIFY(window->Tray1()->Visible());
    QVERIFY(!window->Balloon());
    QCOMPARE(window->SelectedMoment(), SerialDate::FromFields(2006, 3, 5, 12, 0, 0));
    QVERIFY2(window->Tray1()->ToolTip() == before || window->Tray1()->ToolTip() == after,
             qPrintable(window->Tray1()->ToolTip()));
    // The user's own pointer on the icon brings the reminder and the window.
    emit window->Tray1()->SystemIcon()->activated(QSystemTrayIcon::Trigger);
    QTRY_VERIFY(window->isVisible());
  }

  void exitFromTheIconMenu() {
    Write("ToTray", "True");
    Open(true);
    QVERIFY(!window->isVisible());  // started in the notification area
    QVERIFY(window->Tray1()->Visible());
    QAction* exit = window->TrayMenu()->actions().last();
    QCOMPARE(exit->text(), "Выход");
    exit->trigger();
    QVERIFY(!window->Tray1()->Visible());
    QCOMPARE(Stored("InTray"), "True");
    QCOMPARE(Stored("ToTray"), "True");
    QCOMPARE(Stored("Top"), "<none>");  // no position from the notification area
    // The quit that follows closes the window instead of hiding it again.
    QVERIFY(window->close());
  }

  void withoutANotificationArea() {
    Write("ToTray", "True");
    Open(false);
    QVERIFY(window->isVisible());  // never hidden with no way back
    QVERIFY(!window->Tray1()->Visible());
    QVERIFY(window->ToTrayAction()->isChecked());
    QVERIFY(!window->ToTrayAction()->isEnabled());
    QCOMPARE(window->ToTrayAction()->toolTip(), QString("Нет области уведомлений"));
    QVERIFY(window->OptionsMenu()->toolTipsVisible());
    QVERIFY(window->close());
    QCOMPARE(Stored("ToTray"), "True");  // kept for a desktop that has one
    QCOMPARE(Stored("InTray"), "False");
  }

  void closingWithoutTheOptionEnds() {
    Open(true);
    QVERIFY(window->ToTrayAction()->isEnabled());
    QCOMPARE(window->ToTrayAction()->toolTip(), window->ToTrayAction()->text());  // none of its own
    QVERIFY(window->close());
    QVERIFY(!window->Tray1()->Visible());
    QCOMPARE(Stored("ToTray"), "False");
  }

  void autoStartFollowsTheFile() {
    QTemporaryDir data;
    QVERIFY(QFile::copy(QString(SELENAR_DATA_DIR) + "/Selenar.desktop",
                        data.filePath("Selenar.desktop")));
    Open(false, data.path());
    QVERIFY(!window->AutoStartAction()->isChecked());
    window->AutoStartAction()->trigger();
    QVERIFY(window->AutoStartAction()->isChecked());
    QVERIFY(QFile::exists(InstalledShortcut()));
    window.reset();

    Open(false, data.path());  // presence at start: checked
    QVERIFY(window->AutoStartAction()->isChecked());
    window->AutoStartAction()->trigger();
    QVERIFY(!window->AutoStartAction()->isChecked());
    QVERIFY(!QFile::exists(InstalledShortcut()));
  }

  void autoStartWithoutTheShippedFile() {
    QTemporaryDir empty;
    Open(false, empty.path());
    window->AutoStartAction()->trigger();
    QVERIFY(window->AutoStartAction()->isChecked());
    QVERIFY(!QFile::exists(InstalledShortcut()));
    window.reset();
    Open(false, empty.path());
    QVERIFY(!window->AutoStartAction()->isChecked());
  }
};

QTEST_MAIN(DesktopWindowTest)
#include "desktop_window_test.moc"
