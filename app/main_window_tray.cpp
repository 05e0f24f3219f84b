// The notification-area icon (Tray1), hiding to it on close, and start with
// the system: the desktop items of the options menu and their handlers.
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>

#include "app/main_window.h"
#include "desktop/autostart.h"

namespace selenar {

void MainWindow::BuildDesktopOptions() {
  mnuOptions_->addSeparator()->setObjectName("sep8");
  mnuAutoStartUp_ = mnuOptions_->addAction("Автозагрузка");
  mnuAutoStartUp_->setObjectName("mnuAutoStartUp");
  mnuAutoStartUp_->setCheckable(true);
  connect(mnuAutoStartUp_, &QAction::triggered, this, &MainWindow::mnuAutoStartUp_Click);
  // Checking it does nothing at once; closing the window reads it.
  mnuToTray_ = mnuOptions_->addAction("Сворачиваться в значок");
  mnuToTray_->setObjectName("mnuToTray");
  mnuToTray_->setCheckable(true);
  // Without a notification area the option cannot work: it stays as stored,
  // and its tooltip says why.
  mnuOptions_->setToolTipsVisible(true);
  connect(mnuOptions_, &QMenu::aboutToShow, this, &MainWindow::ShowToTrayAvailability);
}

void MainWindow::ShowToTrayAvailability() {
  const bool available = Tray1_->hostAvailable();
  mnuToTray_->setEnabled(available);
  mnuToTray_->setToolTip(available ? QString() : "Нет области уведомлений");
}

void MainWindow::BuildTray() {
  Tray1_ = new TrayArea(this);
  connect(Tray1_, &TrayArea::MouseMove, this, &MainWindow::Tray1_MouseMove);
  connect(Tray1_, &TrayArea::MouseDown, this, &MainWindow::Tray1_MouseDown);
  connect(Tray1_, &TrayArea::TipRefresh, this, &MainWindow::Tray1_TipRefresh);
  connect(this, &MainWindow::dayCalculated, Tray1_, [this](const DayValues& values) {
    Tray1_->SetToolTip(QString::fromStdString(values.tooltip));
  });

  mnuTrayMenu_ = new QMenu(this);
  mnuTrayMenu_->setObjectName("mnuTrayMenu");
  QAction* open = mnuTrayMenu_->addAction("Развернуть");
  open->setObjectName("mnutrayOpen");
  QFont bold = open->font();
  bold.setBold(true);
  open->setFont(bold);
  mnuTrayMenu_->setDefaultAction(open);
  connect(open, &QAction::triggered, this, &MainWindow::FromTray);
  mnuTrayMenu_->addSeparator();
  QAction* exit = mnuTrayMenu_->addAction("Выход");
  exit->setObjectName("mnutrayExit");
  connect(exit, &QAction::triggered, this, &MainWindow::ExitAndQuit);
}

void MainWindow::LoadDesktopOptions() {
  mnuToTray_->setChecked(settings_.toTray);
  ShowToTrayAvailability();
  mnuAutoStartUp_->setChecked(AutoStartInstalled());
  if (mnuToTray_->isChecked()) ToTray();
}

void MainWindow::ReturnToTrayAfterStart() {
  // Showing the window brought it back; a reminder balloon opened by the
  // first computation keeps it up, so that the note can be read.
  if (Tray1_->Visible() && !balon_) ToTray();
}

void MainWindow::ToTray() {
  // Never hide the window where no icon can bring it back.
  if (!Tray1_->hostAvailable()) return;
  // Hidden, not minimised first: a window manager that handles the minimise
  // after the hide would keep the window iconic when it is shown again.
  Tray1_->SetIcon(windowIcon());
  Tray1_->SetVisible(true);
  NoBalon();  // a balloon left on the desktop would point at nothing
  hide();
}

void MainWindow::FromTray() {
  showNormal();
  raise();
  activateWindow();
  Tray1_->SetVisible(false);
  Now();
}

void MainWindow::Tray1_MouseMove() {
  SetTime(UniversalToLocal(UniversalNow()));
  calculate();
}

void MainWindow::Tray1_TipRefresh() {
  // Only the tip: the selected moment, the reminder and the window stay as
  // they are until the user points at the icon.
  const DayValues now =
      ComputeDayValues(UniversalToLocal(UniversalNow()), SystemZone(), ChosenMoonOptions());
  Tray1_->SetToolTip(QString::fromStdString(now.tooltip));
}

void MainWindow::Tray1_MouseDown(int button) {
  if (button == 1) FromTray();
  if (button == 2) mnuTrayMenu_->popup(QCursor::pos());
}

void MainWindow::mnuAutoStartUp_Click() { SetAutoStart(mnuAutoStartUp_->isChecked(), dataFolder_); }

void MainWindow::closeEvent(QCloseEvent* event) {
  // Once the settings are stored the program is ending: the close goes through.
  if (!exited_ && mnuToTray_->isChecked() && Tray1_->hostAvailable()) {
    event->ignore();
    ToTray();
    return;
  }
  ExitMe();
  event->accept();
}

}  // namespace selenar
