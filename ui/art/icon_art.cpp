/*
 * Draws the panel's and the navigation's icons and the program's own icon. Most go through Icon,
 * which gives a transparent antialiased square and the side as a double; shapes are laid out in
 * fractions of that side. Mirrored variants are built once and flipped with a painter transform
 * before drawing. AppIcon starts from FullMoon over a transparent square and darkens the night
 * side. WindowIcon gathers AppIcon in every size listed in kAppIconSizes.
 */
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/art/artwork.h"
#include "ui/art/icon_canvas.h"

namespace selenar::art {

QPixmap MoonMarker(int size) {
  return Icon(size, [=](QPainter& painter, double s) {
    const QPointF centre(s / 2.0, s / 2.0);
    QRadialGradient glow(centre, s / 2.0);
    // The glow is opaque up to 0.55 of the radius, half transparent at 0.75, and fully transparent
    // at the edge, so the marker has no hard rim.
    glow.setColorAt(0.0, QColor(255, 255, 230));
    glow.setColorAt(0.55, QColor(255, 245, 180));
    glow.setColorAt(0.75, QColor(255, 220, 120, 150));
    glow.setColorAt(1.0, QColor(255, 200, 80, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, s / 2.0, s / 2.0);
  });
}

QPixmap CourseArrow(bool ascending, int size) {
  return Icon(size, [=](QPainter& painter, double s) {
    QPainterPath arrow;
    arrow.moveTo(s * 0.5, s * 0.08);
    arrow.lineTo(s * 0.90, s * 0.50);
    arrow.lineTo(s * 0.64, s * 0.50);
    arrow.lineTo(s * 0.64, s * 0.92);
    arrow.lineTo(s * 0.36, s * 0.92);
    arrow.lineTo(s * 0.36, s * 0.50);
    arrow.lineTo(s * 0.10, s * 0.50);
    arrow.closeSubpath();
    // For a descending arrow, translate then scale maps y to s - y, so the tip drawn at 0.08 lands
    // at 0.92; the path itself is the same in both cases.
    if (!ascending) {
      painter.translate(0, s);
      painter.scale(1, -1);
    }
    painter.setPen(QPen(QColor(20, 20, 10), 1.5));
    painter.setBrush(ascending ? QColor(120, 220, 110) : QColor(255, 160, 70));
    painter.drawPath(arrow);
  });
}

QPixmap PhaseIcon(bool fullMoon, int size) {
  return Icon(size, [=](QPainter& painter, double s) {
    // The disk is inset by a fixed 2 pixels, not scaled: at 16 pixels it is 12 across.
    const QRectF disk(2, 2, s - 4, s - 4);
    if (fullMoon) {
      // The gradient's centre is shifted 2 pixels up and left, so the bright side faces the upper
      // left.
      QRadialGradient light(disk.center() - QPointF(2, 2), s / 2.0);
      light.setColorAt(0.0, QColor(255, 255, 240));
      light.setColorAt(1.0, QColor(215, 210, 170));
      painter.setPen(QPen(QColor(255, 255, 200), 1.0));
      painter.setBrush(light);
    } else {
      painter.setPen(QPen(QColor(170, 180, 210), 1.2));
      painter.setBrush(QColor(20, 30, 60));
    }
    painter.drawEllipse(disk);
  });
}

QPixmap DayArrow(bool next, int size) {
  return Icon(size, [=](QPainter& painter, double s) {
    QPainterPath triangle;
    triangle.moveTo(s * 0.30, s * 0.18);
    triangle.lineTo(s * 0.78, s * 0.50);
    triangle.lineTo(s * 0.30, s * 0.82);
    triangle.closeSubpath();
    // Mirroring maps x to s - x, so the tip at 0.78 moves to 0.22 for the previous-day arrow.
    if (!next) {
      painter.translate(s, 0);
      painter.scale(-1, 1);
    }
    painter.setPen(QPen(QColor(20, 40, 90), 1.2));
    painter.setBrush(QColor(60, 100, 180));
    painter.drawPath(triangle);
  });
}

QPixmap NowIcon(int size) {
  return Icon(size, [=](QPainter& painter, double s) {
    const QRectF face(1, 1, s - 2, s - 2);
    painter.setPen(QPen(QColor(30, 60, 120), 1.2));
    painter.setBrush(QColor(250, 250, 235));
    painter.drawEllipse(face);
    const QPointF centre = face.center();
    painter.setPen(QPen(QColor(30, 60, 120), 1.4, Qt::SolidLine, Qt::RoundCap));
    // The hands point up (0.32 of the side) and right (0.24), like a clock at three.
    painter.drawLine(centre, centre + QPointF(0, -s * 0.32));
    painter.drawLine(centre, centre + QPointF(s * 0.24, 0));
  });
}

QPixmap PageIcon(int size) {
  return Icon(size, [=](QPainter& painter, double s) {
    painter.setPen(QPen(QColor(60, 70, 100), 1.0));
    painter.setBrush(QColor(255, 255, 250));
    painter.drawRect(QRectF(s * 0.18, s * 0.08, s * 0.64, s * 0.84));
    painter.setPen(QPen(QColor(90, 110, 160), 1.0));
    for (int line = 0; line < 4; ++line) {
      const double y = s * (0.28 + 0.16 * line);
      painter.drawLine(QPointF(s * 0.28, y), QPointF(s * 0.72, y));
    }
  });
}

QPixmap CalendarIcon(int size) {
  return Icon(size, [=](QPainter& painter, double s) {
    painter.setPen(QPen(QColor(60, 70, 100), 1.0));
    painter.setBrush(QColor(255, 255, 250));
    painter.drawRect(QRectF(s * 0.08, s * 0.16, s * 0.84, s * 0.76));
    painter.setBrush(QColor(200, 60, 60));
    painter.drawRect(QRectF(s * 0.08, s * 0.16, s * 0.84, s * 0.2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 110, 160));
    for (int row = 0; row < 2; ++row) {
      for (int column = 0; column < 3; ++column) {
        painter.drawRect(
            QRectF(s * (0.2 + 0.22 * column), s * (0.48 + 0.2 * row), s * 0.14, s * 0.12));
      }
    }
  });
}

QPixmap SettingsIcon(int size) {
  return Icon(size, [=](QPainter& painter, double s) {
    const QPointF centre(s / 2.0, s / 2.0);
    painter.setPen(QPen(QColor(60, 70, 100), s * 0.16, Qt::SolidLine, Qt::RoundCap));
    // Eight teeth, one every 45 degrees, run from 0.28 to 0.42 of the side. The body circle's pen
    // reaches from 0.20 to 0.32, so it covers the teeth's inner ends.
    for (int tooth = 0; tooth < 8; ++tooth) {
      const double angle = tooth * std::numbers::pi / 4;
      const QPointF direction(std::cos(angle), std::sin(angle));
      painter.drawLine(centre + direction * s * 0.28, centre + direction * s * 0.42);
    }
    painter.setPen(QPen(QColor(60, 70, 100), s * 0.12));
    painter.setBrush(QColor(200, 205, 220));
    painter.drawEllipse(centre, s * 0.26, s * 0.26);
  });
}

QPixmap AboutIcon(int size) {
  return Icon(size, [=](QPainter& painter, double s) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(50, 100, 190));
    painter.drawEllipse(QRectF(1, 1, s - 2, s - 2));
    QFont font("DejaVu Sans");
    // The letter is 72% of the side, truncated: at 16 pixels it is 11 pixels high.
    font.setPixelSize(int(s * 0.72));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, "i");
  });
}

QImage AppIcon(int size) {
  // FullMoon takes its size from the background's width, so this transparent square fixes the
  // icon's size.
  QImage empty(size, size, QImage::Format_ARGB32);
  empty.fill(Qt::transparent);
  QImage moon = FullMoon(empty);
  // A waxing gibbous Moon: the night side is a deep blue, so that the disk
  // still reads as the Moon at 16 pixels.
  const double s = size;
  QPainterPath disk;
  disk.addEllipse(QRectF(0, 0, s, s));
  QPainterPath half, bulge;
  // Lit is the right half joined with a centred ellipse 0.6 wide. What remains of the disk is a
  // crescent on the left, only 0.2 of the side wide at mid-height.
  half.addRect(QRectF(s / 2, 0, s / 2, s));
  bulge.addEllipse(QRectF(s * 0.2, 0, s * 0.6, s));
  const QPainterPath lit = half.united(bulge);
  QPainter painter(&moon);
  painter.setRenderHint(QPainter::Antialiasing);
  // SourceAtop paints only where the moon is already opaque and keeps the corners transparent. The
  // blue's alpha of 230 lets a trace of the maria show through.
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(20, 32, 80, 230));
  painter.drawPath(disk.subtracted(lit));
  // A dark rim keeps the pale disk apart from a light panel.
  const double rim = std::max(1.0, s / 40.0);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(20, 32, 80, 200), rim));
  painter.drawEllipse(QRectF(rim / 2, rim / 2, s - rim, s - rim));
  return moon;
}

QIcon WindowIcon() {
  QIcon icon;
  // Each size is drawn at its own resolution rather than scaled from one image.
  for (const int size : kAppIconSizes) icon.addPixmap(QPixmap::fromImage(AppIcon(size)));
  return icon;
}

}  // namespace selenar::art
