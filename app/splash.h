#pragma once

#include <QImage>
#include <QWidget>

namespace selenar {

// The start-up splash: borderless, on top, centred, with the version.
class Splash : public QWidget {
 public:
  Splash();

  // Shows the splash and lets it reach the screen, so that it is seen alone
  // before the main window is built.
  void ShowAlone();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage strip_;  // the phases over a night-sky plate, drawn once
};

}  // namespace selenar
