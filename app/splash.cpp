/*
 * Builds and shows the start-up splash: a fixed-size white panel centred on the primary screen,
 * with a title, the version and a strip of eight Moon phases. The strip is rendered once in the
 * constructor and only copied onto the panel in each paint. ShowAlone gets the panel onto the
 * screen before anything else runs.
 */
#include "app/splash.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "app/main_window.h"
#include "engine/phase_disk.h"
#include "ui/art/artwork.h"
#include "ui/shadowed_text.h"
#include "ui/twips.h"

namespace selenar {

namespace {

// Eight phases over a night-sky plate, shaded by the same geometry as the
// panel's Moon.
QImage PhaseStrip(QSize size) {
  QImage strip = art::NightSky(size);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing);
  constexpr int kPhases = 8;
  // The discs are 72% of the strip's height, and each is centred in one eighth of its width; for a
  // strip 800 wide, disc 0 is centred at x=50 and disc 7 at x=750.
  const int diameter = int(size.height() * 0.72);
  for (int i = 0; i < kPhases; ++i) {
    const QPointF topLeft(size.width() * (i + 0.5) / kPhases - diameter / 2.0,
                          size.height() / 2.0 - diameter / 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(225, 225, 215));
    painter.drawEllipse(QRectF(topLeft, QSizeF(diameter, diameter)));
    painter.setPen(QPen(QColor(0, 45, 89), 2));
    // The angles run 22.5, 67.5 … 337.5, one per disc in steps of 45. Each shadow line comes back
    // in the disc's own coordinates, so it is offset by the disc's top-left corner.
    for (const ShadowLine& line : PhaseShadowLines(float(22.5 + 45.0 * i), diameter)) {
      painter.drawLine(topLeft + QPointF(line.x1, line.y), topLeft + QPointF(line.x2, line.y));
    }
  }
  return strip;
}

}  // namespace

Splash::Splash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("Splash");
  setFixedSize(TwipsRect(0, 0, 6765, 2775).size());
  strip_ = PhaseStrip(TwipsRect(0, 0, 6000, 750).size());
  // Without a primary screen the splash keeps its default position; otherwise its centre is put on
  // the screen's centre.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
  auto* title = new QLabel("Лунный календарь", this);
  title->setFont(PanelFont(9.75, true));
  title->setStyleSheet("color: #404040;");
  title->setGeometry(TwipsRect(600, 300, 6000, 330));
  auto* version = new QLabel("Версия: " + ProgramVersion(), this);
  version->setObjectName("Label2");
  version->setFont(PanelFont(9));
  version->setStyleSheet("color: #404040;");
  version->setGeometry(TwipsRect(600, 1800, 6000, 300));
}

void Splash::ShowAlone() {
  show();
  raise();
  // Nothing else exists yet, so running the events here cannot re-enter the
  // program; the wait is bounded in case the screen never reports the window.
  constexpr int kMaxWaitMs = 500;
  QElapsedTimer waited;
  waited.start();
  // Runs events in slices of up to 10 ms, ignoring input, until the native window is exposed or
  // 500 ms have passed.
  while (!windowHandle()->isExposed() && waited.elapsed() < kMaxWaitMs) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  }
  // repaint paints at once instead of queuing a paint, and the last pass of events lets that paint
  // reach the screen.
  repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Splash::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(QColor(128, 128, 128));
  // Shrinking the rectangle by one pixel keeps the right and bottom edges of the border inside the
  // widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.drawImage(TwipsRect(600, 915, 0, 0).topLeft(), strip_);
}

}  // namespace selenar
