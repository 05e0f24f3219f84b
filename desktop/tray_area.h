#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <QTimer>
#include <functional>

namespace selenar {

// The program's icon in the notification area, with the mouse reported as
// MouseMove / MouseDown / MouseUp / DblClick (buttons 1 left, 2 right).
// The platform reports clicks only: a left click comes as MouseDown(1), a
// context request as MouseDown(2), a double click as DblClick. Each is
// preceded by MouseMove, and all of them come after the platform has
// finished handling the click, so a handler may hide the icon. While the
// icon is shown, TipRefresh comes once a minute, so that the owner keeps the
// tip current without a hover signal.
class TrayArea : public QObject {
  Q_OBJECT

 public:
  // The tip shows at most this many characters.
  static constexpr int kTipLength = 63;

  explicit TrayArea(QObject* parent = nullptr);
  ~TrayArea() override;

  const QIcon& Icon() const { return icon_; }
  // No picture takes the icon out of the notification area.
  void SetIcon(const QIcon& icon);

  const QString& ToolTip() const { return toolTip_; }
  // Kept without leading and trailing spaces; line breaks stay.
  void SetToolTip(const QString& text);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  // Whether the desktop has a notification area at all; replaceable in tests.
  std::function<bool()> hostAvailable = &QSystemTrayIcon::isSystemTrayAvailable;

  // The platform icon, for tests that play the user's clicks through `activated`.
  QSystemTrayIcon* SystemIcon() { return &systemIcon_; }
  // The once-a-minute refresh, for tests that run it sooner.
  QTimer* RefreshTimer() { return &refresh_; }

 signals:
  void MouseMove();
  void MouseDown(int button);
  void MouseUp(int button);
  void DblClick();
  // Once a minute while shown: time to renew the tip. Not the user's pointer.
  void TipRefresh();

 private:
  void Activated(QSystemTrayIcon::ActivationReason reason);
  QString ShownTip() const;

  QIcon icon_;
  QString toolTip_;
  bool visible_ = false;
  QSystemTrayIcon systemIcon_;
  QTimer refresh_;
};

}  // namespace selenar
