#include "desktop/tray_area.h"

namespace selenar {

TrayArea::TrayArea(QObject* parent) : QObject(parent) {
  // The owner's handlers may hide the icon or bring the window back; the
  // platform is still inside the icon's own mouse handling when it reports
  // the click, so the events reach the owner once that handling is over.
  connect(&systemIcon_, &QSystemTrayIcon::activated, this, &TrayArea::Activated,
          Qt::QueuedConnection);
  refresh_.setInterval(60 * 1000);
  connect(&refresh_, &QTimer::timeout, this, &TrayArea::TipRefresh);
}

TrayArea::~TrayArea() { SetVisible(false); }

void TrayArea::SetIcon(const QIcon& icon) {
  icon_ = icon;
  if (icon.isNull()) {
    SetVisible(false);
  } else if (visible_) {
    systemIcon_.setIcon(icon_);
  }
}

void TrayArea::SetToolTip(const QString& text) {
  toolTip_ = text.trimmed();
  if (visible_) systemIcon_.setToolTip(ShownTip());
}

void TrayArea::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (visible) {
    systemIcon_.setIcon(icon_);
    systemIcon_.setToolTip(ShownTip());
    systemIcon_.show();
    refresh_.start();
  } else {
    refresh_.stop();
    systemIcon_.hide();
  }
}

QString TrayArea::ShownTip() const {
  // Line breaks come as CR LF; the platform wants bare line feeds.
  QString tip = toolTip_.left(kTipLength);
  tip.replace("\r\n", "\n");
  tip.replace('\r', '\n');
  return tip;
}

void TrayArea::Activated(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger:
      emit MouseMove();
      emit MouseDown(1);
      break;
    case QSystemTrayIcon::Context:
      emit MouseMove();
      emit MouseDown(2);
      break;
    case QSystemTrayIcon::DoubleClick:
      emit MouseMove();
      emit DblClick();
      break;
    default:  // the middle button raises nothing
      break;
  }
}

}  // namespace selenar
