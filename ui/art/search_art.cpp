/*
 * Draws the date search's pictures. The two icons are painted straight onto transparent square
 * pixmaps from Blank, with coordinates in fractions of the side. The busy bar has two parts: an
 * opaque strip, and a block with transparent corners drawn over it. Both are built at whatever
 * size the caller passes.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ui/art/artwork.h"

namespace selenar::art {

namespace {

QPixmap Blank(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

QPixmap SearchIcon(int size) {
  QPixmap pixmap = Blank(size);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  // A magnifying glass over a small crescent.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(225, 235, 250));
  // The pale lens face comes first, so the crescent and the rim are drawn over it.
  painter.drawEllipse(QPointF(s * 0.4, s * 0.4), s * 0.3, s * 0.3);
  QPainterPath crescent;
  crescent.addEllipse(QPointF(s * 0.4, s * 0.4), s * 0.17, s * 0.17);
  QPainterPath bite;
  // A circle shifted up and right is cut from the small disk, leaving a crescent lit on the lower
  // left.
  bite.addEllipse(QPointF(s * 0.48, s * 0.34), s * 0.15, s * 0.15);
  painter.setBrush(QColor(230, 170, 20));
  painter.drawPath(crescent.subtracted(bite));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(50, 70, 120), s * 0.09));
  // The rim is stroked last over the lens edge; its width is 0.09 of the side.
  painter.drawEllipse(QPointF(s * 0.4, s * 0.4), s * 0.3, s * 0.3);
  painter.setPen(QPen(QColor(90, 60, 30), s * 0.15, Qt::SolidLine, Qt::RoundCap));
  // The handle starts just outside the lens radius but within the rim's stroke, so the two join
  // without a gap.
  painter.drawLine(QPointF(s * 0.63, s * 0.63), QPointF(s * 0.88, s * 0.88));
  return pixmap;
}

QPixmap GoToDateIcon(int size) {
  QPixmap pixmap = Blank(size);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  // A calendar leaf with an arrow pointing into it.
  painter.setPen(QPen(QColor(70, 70, 90), 1.0));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(s * 0.3, s * 0.12, s * 0.62, s * 0.78));
  painter.setBrush(QColor(200, 40, 40));
  // The red header band overdraws the top of the leaf.
  painter.drawRect(QRectF(s * 0.3, s * 0.12, s * 0.62, s * 0.2));
  painter.setPen(QPen(QColor(40, 110, 40), s * 0.12, Qt::SolidLine, Qt::RoundCap));
  // The shaft ends at 0.55, past the head's base at 0.46, so its round cap is hidden under the
  // head.
  painter.drawLine(QPointF(s * 0.08, s * 0.6), QPointF(s * 0.55, s * 0.6));
  QPainterPath head;
  head.moveTo(s * 0.72, s * 0.6);
  head.lineTo(s * 0.46, s * 0.4);
  head.lineTo(s * 0.46, s * 0.8);
  head.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(40, 110, 40));
  painter.drawPath(head);
  return pixmap;
}

QImage BusyStrip(QSize size) {
  QImage strip(size, QImage::Format_RGB32);
  strip.fill(Qt::white);
  QPainter painter(&strip);
  // A faint groove, lighter in the middle.
  QLinearGradient groove(0, 0, 0, size.height());
  groove.setColorAt(0.0, QColor(228, 232, 238));
  groove.setColorAt(0.5, QColor(252, 252, 255));
  groove.setColorAt(1.0, QColor(228, 232, 238));
  painter.fillRect(strip.rect(), groove);
  return strip;
}

QImage BusyBlock(QSize size) {
  QImage block(size, QImage::Format_ARGB32_Premultiplied);
  block.fill(Qt::transparent);
  QPainter painter(&block);
  painter.setRenderHint(QPainter::Antialiasing);
  // A rounded green block with a light top edge; the blocks overlap, so
  // only its left part shows until the bar starts over.
  QLinearGradient body(0, 0, 0, size.height());
  body.setColorAt(0.0, QColor(150, 225, 140));
  body.setColorAt(0.45, QColor(60, 170, 60));
  body.setColorAt(1.0, QColor(30, 120, 40));
  painter.setPen(QPen(QColor(25, 95, 30), 1.0));
  painter.setBrush(body);
  // The rectangle is inset half a pixel so the one-pixel outline falls on whole pixels inside the
  // image.
  painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), 2.5, 2.5);
  return block;
}

}  // namespace selenar::art
