/*
 * Builds the main window's widgets in a fixed order and keeps the day computation at its centre.
 * The constructor reads the shipped place list and the stored place, then lays out the top band,
 * bars, left panel, pages, tray, balloon and menus. It also starts a one-second tooltip timer and
 * prepares the half-second splash timer. calculate reads the day picker's moment, computes the day
 * under the chosen Moon options and place, fills the panel and emits dayCalculated, whose listener
 * here shows the day page. Handlers that change the model or the page force a new computation by
 * moving LastDate to a moment that cannot equal the current one.
 */
#include "app/main_window.h"

#include <QLabel>
#include <QPushButton>

#include "app/place_dialog.h"
#include "engine/date_text.h"
#include "engine/place_day_text.h"
#include "pages/about_page.h"
#include "ui/accessible_parts.h"
#include "ui/art/artwork.h"
#include "ui/contrast.h"
#include "ui/shadowed_text.h"
#include "ui/twips.h"

namespace selenar {

namespace {

// Pairs the scheme's page, tab and border colours with the given text colour, in PageColours'
// field order.
PageColours PageColoursOf(const SchemeColours& scheme, const QColor& text) {
  return {scheme.page, scheme.tab, scheme.border, text};
}

// A bordered rectangle in the page colour: the left panel's and the pages' frames.
QFrame* PageColouredFrame(QWidget* parent, const QString& name, QRect geometry,
                          const PageColours& colours) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setGeometry(geometry);
  // The selector names the frame's object name, so the border and background apply to this frame
  // alone and not to the widgets inside it.
  frame->setStyleSheet(QString("#%1 { border: 1px solid %2; background: %3; }")
                           .arg(name, colours.border.name(), colours.page.name()));
  return frame;
}

}  // namespace

QString ProgramVersion() {
  return VersionText(SELENAR_VERSION_MAJOR, SELENAR_VERSION_MINOR, SELENAR_VERSION_PATCH);
}

MainWindow::MainWindow(SettingsStore& store, const QString& dataFolder, const QString& pagePath)
    : store_(store), notes_(store.Settings()), dataFolder_(dataFolder), pagePath_(pagePath) {
  // The place list comes from the data folder, and the stored place is then read with that list at
  // hand.
  places_ = ReadPlaceList((dataFolder + "/" + kPlaceListFile).toStdString());
  place_ = ReadPlaceSetting(store, places_);
  setObjectName("Form1");
  setWindowTitle("Vardo Selenar - Лунный календарь " + ProgramVersion());
  setWindowIcon(art::WindowIcon());
  // A fixed-size window: no window manager may offer to maximise it.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(TwipsRect(0, 0, kWindowWidth, kWindowHeight).size());
  setCentralWidget(new QWidget(this));
  // Its size before the first layout, so that links can measure the bar.
  centralWidget()->resize(size());
  centralWidget()->setFont(PanelFont(9));

  // Built in the system scheme; the stored scheme recolours everything at load.
  const SchemeColours scheme = DeriveScheme(kSystemButtonFace, centralWidget()->palette());
  BuildTopBand();
  // The highlight frames are made before BuildPages, which hands them to the description page and
  // the calendar and hides them over the pages.
  highlights_ = new HighlightFrames(centralWidget(), scheme.hover, scheme.hoverBorder);
  BuildTopBar();
  BuildShellLinks();
  BuildPanel(scheme);
  BuildPages(scheme);
  BuildTray();
  BuildBalloon();
  BuildOptionsMenu();
  BuildShortcuts();
  BuildTabOrder();

  // The tooltip of the present moment is renewed every second, and the call below fills it before
  // the first tick.
  timer1_.setInterval(1000);
  connect(&timer1_, &QTimer::timeout, this, &MainWindow::RefreshNowTooltip);
  timer1_.start();
  RefreshNowTooltip();

  timer2_.setInterval(500);
  timer2_.setSingleShot(true);
  // This single-shot timer records that it fired and closes the splash if one is still there;
  // splash_ is a guarded pointer, so a splash already destroyed is skipped.
  connect(&timer2_, &QTimer::timeout, this, [this] {
    splashTimerFired_ = true;
    if (splash_) splash_->close();
  });
}

void MainWindow::BuildPanel(const SchemeColours& scheme) {
  auto* frame = PageColouredFrame(centralWidget(), "Shape1", TwipsRect(60, 585, 2880, 7260),
                                  PageColoursOf(scheme, palette().color(QPalette::WindowText)));
  // The panel is a child of the frame, so its position is measured inside the frame; a phase link
  // on the panel moves the window to that date through GotoDate.
  panel_ = new DailyPanel(frame);
  panel_->move(TwipsRect(90, 90, 0, 0).topLeft());
  connect(panel_, &DailyPanel::phaseLinkClicked, this, &MainWindow::GotoDate);
}

void MainWindow::BuildPages(const SchemeColours& scheme) {
  const PageColours colours = PageColoursOf(scheme, palette().color(QPalette::WindowText));
  pageFrame_ =
      PageColouredFrame(centralWidget(), "Shape2", TwipsRect(3000, 945, 8535, 6900), colours);
  HideFromAccessibility(pageFrame_);  // a drawn border around the pages
  tabs_ = new PageTabs(centralWidget(), pageFrame_, colours);

  description_ = new DescriptionPage(tabs_->Page(PageTabs::kDescription), highlights_, pagePath_);
  connect(description_, &DescriptionPage::closeBalloon, this, &MainWindow::NoBalon);
  connect(description_, &DescriptionPage::topicChosen, this, &MainWindow::TopicChosen);
  // A font change must redraw the page even for the same moment: moving LastDate one day back
  // defeats calculate's same-moment check.
  connect(description_, &DescriptionPage::fontSizeChanged, this, [this] {
    LastDate = CurDate.AddDays(-1);
    calculate();
  });
  connect(this, &MainWindow::dayCalculated, this,
          [this](const DayValues& values) { ShowHtml(values.keys); });

  QWidget* about = tabs_->Page(PageTabs::kAbout);
  aboutView_ = new QTextBrowser(about);
  aboutView_->setObjectName("WebBrowser2");
  // The view ends above the "Ok" button rather than running under it.
  aboutView_->setGeometry(TwipsRect(60, 90, 8355, 6165));
  aboutView_->setOpenLinks(false);  // the view shows local pages only
  aboutView_->setAccessibleName("О программе");
  KeepLightPage(aboutView_);
  auto* ok = new QPushButton("Ok", about);
  ok->setObjectName("Command2");
  ok->setGeometry(TwipsRect(3285, 6345, 1590, 330));
  // Ok switches back to the tab held in lastTab.
  connect(ok, &QPushButton::clicked, this, [this] { tabs_->SwitchPage(tabs_->lastTab); });

  highlights_->HideOver(centralWidget());
  for (int i = 0; i < 3; ++i) highlights_->HideOver(tabs_->Page(i));
  // The calendar and the search are built last, inside the pages that now exist.
  BuildCalendar(scheme);
  BuildSearch(scheme);
}

void MainWindow::calculate() {
  // Busy and a cleared readyMarker hold computation off while the pickers are written one by one,
  // and the same-moment check stops repeated work when several handlers fire for one change.
  if (Busy || readyMarker != "ok") return;
  CurDate = dayPicker_->Moment();
  if (CurDate == LastDate) return;
  LastDate = CurDate;

  const MoonOptions options = ChosenMoonOptions();
  // The day is computed in the system zone; its universal moment is kept in CurDateUT for the
  // other handlers.
  const DayValues values = ComputeDayValues(CurDate, SystemZone(), options);
  CurDateUT = values.momentUT;
  panel_->ShowValues(values, mnuEcliptic_->isChecked());
  const PlaceDayText place = PlaceDayTextOf(values, place_, options.fromMoonrise, options.precise);
  panel_->ShowPlace(QString::fromStdString(place.riseSet), QString::fromStdString(place.dayStart),
                    QString::fromStdString(place.tooltip));
  // This is emitted after the panel is filled, so every listener sees it complete.
  emit dayCalculated(values);
}

void MainWindow::ShowHtml(const DayKeys& keys) {
  const QString moment = QString::fromStdString(GeneralDateText(dayPicker_->Moment()));
  // A false answer from the description page means there is no usable package, so the about page
  // takes its place.
  if (!description_->ShowHtml(keys, moment)) ShowAbout();
}

void MainWindow::TopicChosen() {
  NoBalon();
  // 1 January 1800 lies before the years the pickers cover, so the next calculate always runs, and
  // BalloonState 400 keeps that computation from opening the reminder.
  LastDate = SerialDate::FromFields(1800, 1, 1);
  BalloonState = 400;
  calculate();
}

void MainWindow::mnuPlace_Click() {
  NoBalon();
  PlaceDialog dialog(places_, place_, this);
  // Only an accepted dialog with a chosen place changes anything; cancelling keeps the current
  // place.
  if (dialog.exec() == QDialog::Accepted && dialog.Chosen()) SetPlace(*dialog.Chosen());
}

void MainWindow::SetPlace(const Place& place) {
  place_ = place;
  WritePlaceSetting(store_, place_);
  // The place is written through at once rather than waiting for exit.
  store_.Sync();
  MoonModelChanged();
}

MoonOptions MainWindow::ChosenMoonOptions() const {
  // The fields follow MoonOptions' order: precise, from-moonrise, then the place's coordinates.
  return {mnuPrecise_->isChecked(), mnuFromMoonrise_->isChecked(), place_.geo};
}

void MainWindow::MoonModelChanged() {
  NoBalon();
  search_->SetMoonOptions(ChosenMoonOptions());
  // Moving LastDate back forces a new computation; if ShowCalen already computes the day through
  // MarkSelectedDay, the calculate after it finds nothing new.
  LastDate = CurDate.AddDays(-1);
  ShowCalen();
  calculate();  // nothing when the refill has computed the day already
}

void MainWindow::mnuEcliptic_Click() {
  // The check mark is flipped here by hand, and then the panel and a forced computation follow its
  // new state.
  mnuEcliptic_->setChecked(!mnuEcliptic_->isChecked());
  panel_->ShowEcliptic(mnuEcliptic_->isChecked());
  LastDate = CurDate.AddDays(-1);
  calculate();
}

}  // namespace selenar
