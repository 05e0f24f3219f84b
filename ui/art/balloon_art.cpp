#include <QPainter>
#include <QPainterPath>

#include "ui/art/artwork.h"

namespace selenar::art {

namespace {

// The body of the balloon runs from column 0 to column 198: the outline is
// cut from these pixels, and a picture's last column never belongs to it.
constexpr int kBodyRight = kBalloonWidth - 2;
constexpr int kCorner = 6;
// The body's top edge in the top piece; the tail rises above it.
constexpr int kBodyTop = 16;

const QColor kOutline(96, 80, 40);
const QColor kFill(255, 250, 205);
const QColor kTitleBand(250, 226, 150);

QImage WhiteImage(int height) {
  QImage image(kBalloonWidth, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// Hard edges only: a blended pixel at the border would be neither white nor
// body and would fray the outline.
void HardEdges(QPainter& painter) { painter.setRenderHint(QPainter::Antialiasing, false); }

}  // namespace

QImage BalloonTop() {
  QImage image = WhiteImage(kBalloonTopHeight);
  QPainter painter(&image);
  HardEdges(painter);
  // The body with rounded upper corners, open at the bottom where the middle
  // piece continues it.
  QPainterPath body;
  body.moveTo(0, kBalloonTopHeight);
  body.lineTo(0, kBodyTop + kCorner);
  body.quadTo(0, kBodyTop, kCorner, kBodyTop);
  body.lineTo(kBodyRight - kCorner, kBodyTop);
  body.quadTo(kBodyRight, kBodyTop, kBodyRight, kBodyTop + kCorner);
  body.lineTo(kBodyRight, kBalloonTopHeight);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kFill);
  painter.drawPath(body);
  // The tail points up and to the left, at the day it speaks of.
  const QPolygon tail({QPoint(56, kBodyTop + 1), QPoint(46, 0), QPoint(82, kBodyTop + 1)});
  painter.drawPolygon(tail);
  painter.setPen(kOutline);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(body);
  painter.drawLine(QPoint(56, kBodyTop), QPoint(46, 0));
  painter.drawLine(QPoint(46, 0), QPoint(82, kBodyTop));
  // The body's top line does not cross the tail's mouth.
  painter.setPen(kFill);
  painter.drawLine(QPoint(57, kBodyTop), QPoint(81, kBodyTop));

  // The band behind the title, with a small sheet of paper at its left.
  painter.fillRect(QRect(4, 25, kBodyRight - 7, 17), kTitleBand);
  painter.setPen(kOutline);
  painter.setBrush(QColor(255, 255, 240));
  painter.drawRect(QRect(7, 27, 10, 13));
  for (int y = 31; y <= 37; y += 3) painter.drawLine(QPoint(9, y), QPoint(15, y));
  return image;
}

QImage BalloonMiddle() {
  QImage image = WhiteImage(kBalloonMiddleHeight);
  QPainter painter(&image);
  HardEdges(painter);
  // Only vertical lines: stretched to any height it stays the same strip.
  painter.fillRect(QRect(0, 0, kBodyRight + 1, kBalloonMiddleHeight), kFill);
  painter.setPen(kOutline);
  painter.drawLine(QPoint(0, 0), QPoint(0, kBalloonMiddleHeight - 1));
  painter.drawLine(QPoint(kBodyRight, 0), QPoint(kBodyRight, kBalloonMiddleHeight - 1));
  return image;
}

QImage BalloonBottom() {
  QImage image = WhiteImage(kBalloonBottomHeight);
  QPainter painter(&image);
  HardEdges(painter);
  const int bottom = kBalloonBottomHeight - 2;
  QPainterPath body;
  body.moveTo(0, 0);
  body.lineTo(0, bottom - kCorner);
  body.quadTo(0, bottom, kCorner, bottom);
  body.lineTo(kBodyRight - kCorner, bottom);
  body.quadTo(kBodyRight, bottom, kBodyRight, bottom - kCorner);
  body.lineTo(kBodyRight, 0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kFill);
  painter.drawPath(body);
  painter.setPen(kOutline);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(body);
  return image;
}

}  // namespace selenar::art
