// Desktop notifications: the "Уведомления" options, the minute's check, and
// opening the window at a clicked notice's day.
#include "app/main_window.h"
#include "engine/date_text.h"
#include "engine/time_zone.h"

namespace selenar {

// The notes item starts checked and the phases item unchecked. Each toggle is written to the store
// at once.
void MainWindow::BuildNotices() {
  QMenu* menu = mnuOptions_->addMenu("Уведомления");
  menu->setObjectName("mnuNotify");
  mnuNotifyNotes_ = menu->addAction("О заметках");
  mnuNotifyNotes_->setObjectName("mnuNotifyNotes");
  mnuNotifyNotes_->setCheckable(true);
  mnuNotifyNotes_->setChecked(true);
  mnuNotifyPhases_ = menu->addAction("О новолунии и полнолунии");
  mnuNotifyPhases_->setObjectName("mnuNotifyPhases");
  mnuNotifyPhases_->setCheckable(true);
  // Kept with the other settings, which reach the disk at exit.
  connect(mnuNotifyNotes_, &QAction::toggled, this,
          [this](bool on) { store_.WriteBool("NotifyNotes", on); });
  connect(mnuNotifyPhases_, &QAction::toggled, this,
          [this](bool on) { store_.WriteBool("NotifyPhases", on); });

  // The timer fires once a minute, but it is started only by LoadNotices.
  noticeTimer_.setInterval(60 * 1000);
  connect(&noticeTimer_, &QTimer::timeout, this, &MainWindow::CheckNotices);
}

// This needs BuildNotices and the options menu built first, because it reads mnuPrecise_ through
// CheckNotices.
void MainWindow::LoadNotices() {
  mnuNotifyNotes_->setChecked(store_.ReadBool("NotifyNotes", true));
  mnuNotifyPhases_->setChecked(store_.ReadBool("NotifyPhases", false));
  noticeSchedule_ = std::make_unique<NoticeSchedule>(
      store_.Settings(), [this](SerialDate date) { return notes_.ReadNote(date); },
      UniversalToLocal(UniversalNow()));
  // The first check runs at once, so notices that are already due appear without waiting a minute.
  CheckNotices();
  noticeTimer_.start();
}

// Before LoadNotices creates the schedule, this does nothing. The menu checks are copied in on
// every call, so a toggle takes effect at the next check.
void MainWindow::CheckNotices() {
  if (!noticeSchedule_) return;
  noticeSchedule_->notesOn = mnuNotifyNotes_->isChecked();
  noticeSchedule_->phasesOn = mnuNotifyPhases_->isChecked();
  noticeSchedule_->precise = mnuPrecise_->isChecked();
  for (const Notice& notice : noticeSchedule_->Take(UniversalToLocal(UniversalNow()))) {
    Notifier()->Show(notice);
  }
}

// The notifier is created on first use and reused afterwards.
DesktopNotifier* MainWindow::Notifier() {
  if (notifier_) return notifier_;
  notifier_ = new DesktopNotifier(this);
  connect(notifier_, &DesktopNotifier::opened, this,
          [this](double moment) { OpenNoticeDay(SerialDate{moment}); });
  // Without a notification service, the icon's message, while there is one.
  auto lastTold = std::make_shared<SerialDate>();
  notifier_->fallback = [this, lastTold](const Notice& notice) {
    if (!Tray1_->hostAvailable() || !Tray1_->Visible()) return false;
    *lastTold = notice.moment;
    Tray1_->SystemIcon()->showMessage(notice.title, notice.body, windowIcon());
    return true;
  };
  connect(Tray1_->SystemIcon(), &QSystemTrayIcon::messageClicked, this,
          [this, lastTold] { OpenNoticeDay(*lastTold); });
  return notifier_;
}

// This goes through GotoDate with the moment as text, so a moment outside the selectable range
// leaves the pickers as they are.
void MainWindow::OpenNoticeDay(SerialDate moment) {
  showNormal();
  raise();
  activateWindow();
  Tray1_->SetVisible(false);
  GotoDate(QString::fromStdString(GeneralDateText(moment)));
}

}  // namespace selenar
