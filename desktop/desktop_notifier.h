#pragma once

#include <QDBusConnection>
#include <QMap>
#include <QObject>
#include <functional>

#include "desktop/notice_schedule.h"

namespace selenar {

// Shows notices through the desktop's notification service on the session
// bus (org.freedesktop.Notifications), with a default action that reports
// the notice's moment back when the user clicks it. Without a service it
// hands the notice to the fallback (the tray icon's message), and without
// that it shows nothing. It never touches a window itself.
class DesktopNotifier : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kService = "org.freedesktop.Notifications";
  static constexpr const char* kPath = "/org/freedesktop/Notifications";

  explicit DesktopNotifier(QObject* parent = nullptr,
                           const QDBusConnection& bus = QDBusConnection::sessionBus());

  // Sends the notice with its picture (the phase, or the program's icon for
  // a note); the answer comes later.
  void Show(const Notice& notice);

  // Shows the notice some other way; false when it cannot.
  std::function<bool(const Notice& notice)> fallback;

 signals:
  // The user clicked the notice of this local moment.
  void opened(double localMoment);
  // The service refused or is missing and the fallback took the notice
  // (shown true) or could not (false).
  void fellBack(bool shown);

 private slots:
  void ActionInvoked(uint id, const QString& action);

 private:
  void FallBack(const Notice& notice);

  QDBusConnection bus_;
  QMap<uint, double> moments_;  // of the notices sent, a few a day
};

}  // namespace selenar
