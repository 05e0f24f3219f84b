// The main window's life: loading with the stored settings, activation,
// closing and ExitMe, the options menu and the about page.
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "app/main_window.h"
#include "engine/time_zone.h"
#include "pages/about_page.h"
#include "pages/html_sanitizer.h"
#include "ui/art/artwork.h"
#include "ui/icon_link.h"
#include "ui/shadowed_text.h"
#include "ui/twips.h"

namespace selenar {

void MainWindow::BuildShellLinks() {
  QWidget* bar = centralWidget();
  auto* settingsLink =
      IconLink(bar, "Label20", {{7155, 150, 1290, 270}, {7155, 165, 240, 240}, {7455, 180}},
               art::SettingsIcon(Px(240)), "Настройки ▾", TopBarStyle());
  connect(settingsLink, &LinkLabel::pressed, this, &MainWindow::ShowOptionsMenu);
  auto* aboutLink =
      IconLink(bar, "Label18", {{10200, 150, 1275, 270}, {10230, 165, 240, 240}, {10470, 180}},
               art::AboutIcon(Px(240)), " О программе", TopBarStyle());
  connect(aboutLink, &LinkLabel::pressed, this, &MainWindow::ShowAbout);

  for (const char* name : {"Image20", "Image21", "Label17", "Label20", "Label18"}) {
    highlights_->Serve(bar->findChild<QWidget*>(name), 0);
  }
}

void MainWindow::BuildOptionsMenu() {
  mnuOptions_ = new QMenu("Настройки", this);
  mnuOptions_->setObjectName("mnuOptions");
  mnuZam_ = mnuOptions_->addAction("Показывать заметки");
  mnuZam_->setObjectName("mnuZam");
  mnuZam_->setCheckable(true);
  mnuZam_->setChecked(true);
  mnuEcliptic_ = mnuOptions_->addAction("Показывать Луну на эклиптике");
  mnuEcliptic_->setObjectName("mnuEcliptic");
  mnuEcliptic_->setCheckable(true);
  connect(mnuEcliptic_, &QAction::triggered, this, [this] {
    // The action has flipped its check already; the handler flips it itself.
    mnuEcliptic_->setChecked(!mnuEcliptic_->isChecked());
    mnuEcliptic_Click();
  });
  const auto modelOption = [this](const QString& text, const QString& name) {
    QAction* option = mnuOptions_->addAction(text);
    option->setObjectName(name);
    option->setCheckable(true);
    connect(option, &QAction::triggered, this, &MainWindow::MoonModelChanged);
    return option;
  };
  mnuFromMoonrise_ = modelOption("Лунные сутки от восхода Луны", "mnuFromMoonrise");
  mnuPrecise_ = modelOption("Точный расчёт", "mnuPrecise");
  mnuPlace_ = mnuOptions_->addAction("Место…");
  mnuPlace_->setObjectName("mnuPlace");
  connect(mnuPlace_, &QAction::triggered, this, &MainWindow::mnuPlace_Click);
  BuildDesktopOptions();
  BuildNotices();
  mnuOptions_->addSeparator()->setObjectName("mnusep");
  mnuOptions_->addMenu(description_->FontSizeMenu());
  mnuOptions_->addMenu(BuildSchemeMenu());
}

void MainWindow::ShowOptionsMenu() {
  NoBalon();
  // The pointer goes to the menu; the link hears of no leave while it is open.
  highlights_->HideCur();
  mnuOptions_->popup(centralWidget()->mapToGlobal(TwipsRect(7110, 465, 0, 0).topLeft()));
}

void MainWindow::Load() {
  settings_ = ReadWindowSettings(store_);
  highlights_->HideCur();

  if (const QScreen* primary = QGuiApplication::primaryScreen()) {
    const QRect screen = primary->geometry();
    const QRect available = primary->availableGeometry().translated(-screen.topLeft());
    const auto twips = [](int pixels) { return double(pixels) * kTwipsPerPixel; };
    const double top = OpeningEdge(settings_.top, twips(screen.height()), kWindowHeight,
                                   {twips(available.top()), twips(available.height())});
    const double left = OpeningEdge(settings_.left, twips(screen.width()), kWindowWidth,
                                    {twips(available.left()), twips(available.width())});
    move(screen.left() + Px(left), screen.top() + Px(top));
  }

  mnuZam_->setChecked(settings_.zam);
  if (settings_.ecliptic) mnuEcliptic_Click();
  mnuFromMoonrise_->setChecked(settings_.fromMoonrise);
  mnuPrecise_->setChecked(settings_.precise);
  search_->SetMoonOptions(ChosenMoonOptions());
  LoadScheme();
  description_->mnuFntSize_Click(settings_.fontSize);
  tabs_->lastTab = PageTabs::kDescription;
  LoadDesktopOptions();
  First();
  LoadNotices();
  // The day picker, not the first link of the tab chain, holds the focus at
  // start: no frame shows before the user asks for one.
  dayPicker_->setFocus();
}

void MainWindow::First() {
  LastDate = SerialDate::FromFields(1800, 1, 1);
  description_->FillTopics(dataFolder_, settings_.category);
  search_->FillLists();
  SetTime(UniversalToLocal(UniversalNow()));
  DayChanged();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  calculate();
  if (!splashTimerFired_ && !timer2_.isActive()) timer2_.start();
}

void MainWindow::ExitMe() {
  if (exited_) return;
  exited_ = true;
  NoBalon();
  // Only a window in its normal state, not in the notification area, has a
  // position worth keeping.
  const bool normal =
      !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) && !Tray1_->Visible();
  settings_.top = double(y()) * kTwipsPerPixel;
  settings_.left = double(x()) * kTwipsPerPixel;
  settings_.zam = mnuZam_->isChecked();
  settings_.ecliptic = mnuEcliptic_->isChecked();
  settings_.fromMoonrise = mnuFromMoonrise_->isChecked();
  settings_.precise = mnuPrecise_->isChecked();
  settings_.category = description_->SelectedTopic();
  settings_.fontSize = description_->FontSizeIndex();
  settings_.toTray = mnuToTray_->isChecked();
  settings_.customColor = mnucEx_->isChecked();
  settings_.color = CheckedScheme().value_or(-1);  // none checked: "Color" stays as stored
  settings_.colorValue = holderColour_;
  WriteWindowSettings(store_, settings_, normal, Tray1_->Visible());
  Tray1_->SetVisible(false);
  store_.Sync();  // a store that cannot be written leaves nothing else undone
  QFile::remove(pagePath_);
}

void MainWindow::ShowAbout() {
  QFile source(dataFolder_ + "/aboutpage.html");
  const QByteArray page = AboutPageText(
      source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray(), ProgramVersion());
  WritePageFile(pagePath_, page);
  // The source is a file beside the program: it goes through the same sanitiser.
  aboutView_->setHtml(SanitizedPage({QString::fromUtf8(page)}));
  tabs_->SwitchPage(PageTabs::kAbout);
  tabs_->currentPage = -1;
  tabs_->ShowCaptionColours();
  readyMarker.clear();
  readyMarker = "ok";
}

}  // namespace selenar
