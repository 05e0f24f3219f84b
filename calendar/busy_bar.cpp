#include "calendar/busy_bar.h"

#include <QPainter>

#include "ui/art/artwork.h"
#include "ui/twips.h"

namespace selenar {

namespace {

constexpr int kTickMs = 50;
constexpr int kStep = 90;         // twips per tick
constexpr int kRestartAt = 1700;  // twips
constexpr int kRestartFrom = 30;  // twips
const QSize kPictureTwips(2250, 195);
const QSize kBlockTwips(570, 195);

QSize PxSize(QSize twips) { return {Px(twips.width()), Px(twips.height())}; }

}  // namespace

BusyBar::BusyBar(QWidget* parent)
    : QWidget(parent),
      picture_(PxSize(kPictureTwips), QImage::Format_RGB32),
      strip_(art::BusyStrip(PxSize(kPictureTwips))),
      block_(art::BusyBlock(PxSize(kBlockTwips))) {
  timer_.setInterval(kTickMs);
  connect(&timer_, &QTimer::timeout, this, &BusyBar::Tick);
  ProgressReset();
}

void BusyBar::ProgressReset() {
  QPainter painter(&picture_);
  painter.drawImage(QPoint(Px(1), Px(1)), strip_);
  painter.end();
  // Button-face corner points round the groove off.
  const QRgb face = palette().color(QPalette::Button).rgb();
  for (const auto& [x, y] : {std::pair{1, 1}, {1, 180}, {2230, 1}, {2230, 180}}) {
    picture_.setPixel(Px(x), Px(y), face);
  }
  update();
}

void BusyBar::ProgressPlay() { timer_.start(); }

void BusyBar::ProgressStop() { timer_.stop(); }

void BusyBar::Tick() {
  position_ += kStep;
  if (position_ >= kRestartAt) {
    position_ = kRestartFrom;
    ProgressReset();
  }
  QPainter painter(&picture_);
  painter.drawImage(QPoint(Px(position_), Px(1)), block_);
  painter.end();
  update();
}

void BusyBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  painter.drawImage(QPoint(Px(15), Px(15)), picture_);
  // The frame goes on last: the bar is placed a little smaller than its
  // picture, which would otherwise cover the right and bottom edges.
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace selenar
