/*
 * Draws the day cell's 16-pixel marks and the link icons of the calendar page and notes editor.
 * Each picture goes through Icon from icon_canvas.h, which supplies a transparent antialiased
 * square and passes the side length as a double. All coordinates are fractions of that side, so
 * the same drawing code serves any size. DrawSheet's written sheet is shared by the note mark and
 * both note icons, which draw a pencil or a red cross over it. Most outlines use a fixed one-pixel
 * pen, while strokes meant to read as symbols scale with the side.
 */
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "ui/art/artwork.h"
#include "ui/art/icon_canvas.h"

namespace selenar::art {

namespace {

// The marks have one fixed size; the link icons take theirs from the caller.
constexpr int kMarkSize = 16;

// A sheet of paper with a folded corner and a few lines of writing.
void DrawSheet(QPainter& painter, double s, const QColor& paper) {
  // The top-right corner is cut diagonally from 0.62 to 0.84 of the side; at 16 pixels the cut
  // runs from (9.92, 0.96) to (13.44, 4.48).
  QPainterPath sheet;
  sheet.moveTo(s * 0.16, s * 0.06);
  sheet.lineTo(s * 0.62, s * 0.06);
  sheet.lineTo(s * 0.84, s * 0.28);
  sheet.lineTo(s * 0.84, s * 0.94);
  sheet.lineTo(s * 0.16, s * 0.94);
  sheet.closeSubpath();
  painter.setPen(QPen(QColor(70, 70, 90), 1.0));
  painter.setBrush(paper);
  painter.drawPath(sheet);
  // These two lines close the folded corner's triangle inside the cut.
  painter.drawLine(QPointF(s * 0.62, s * 0.06), QPointF(s * 0.62, s * 0.28));
  painter.drawLine(QPointF(s * 0.62, s * 0.28), QPointF(s * 0.84, s * 0.28));
  painter.setPen(QPen(QColor(60, 90, 170), 1.0));
  // Three lines of writing, at 0.46, 0.61 and 0.76 of the side.
  for (int line = 0; line < 3; ++line) {
    const double y = s * (0.46 + 0.15 * line);
    painter.drawLine(QPointF(s * 0.28, y), QPointF(s * 0.72, y));
  }
}

}  // namespace

QPixmap ReminderMark() {
  return Icon(kMarkSize, [](QPainter& painter, double s) {
    // A small bell.
    QPainterPath bell;
    bell.moveTo(s * 0.5, s * 0.1);
    // The bell is symmetric about the middle: the second cubic mirrors the first back up to the
    // top point.
    bell.cubicTo(s * 0.78, s * 0.1, s * 0.78, s * 0.35, s * 0.8, s * 0.62);
    bell.lineTo(s * 0.92, s * 0.76);
    bell.lineTo(s * 0.08, s * 0.76);
    bell.lineTo(s * 0.2, s * 0.62);
    bell.cubicTo(s * 0.22, s * 0.35, s * 0.22, s * 0.1, s * 0.5, s * 0.1);
    painter.setPen(QPen(QColor(120, 80, 0), 1.0));
    painter.setBrush(QColor(250, 200, 40));
    painter.drawPath(bell);
    // The clapper hangs below the rim at 0.76; its circle spans 0.76 to 0.96.
    painter.drawEllipse(QPointF(s * 0.5, s * 0.86), s * 0.1, s * 0.1);
  });
}

QPixmap NoteMark() {
  return Icon(kMarkSize,
              [](QPainter& painter, double s) { DrawSheet(painter, s, QColor(255, 250, 190)); });
}

QPixmap ZodiacEntryMark() {
  return Icon(kMarkSize, [](QPainter& painter, double s) {
    // A five-pointed star.
    QPainterPath star;
    // Ten points alternate between radius 0.46 and radius 0.2, 36 degrees apart, starting straight
    // up (-pi/2 with y pointing down). The top tip lands at 0.08 and the lower tips at about 0.91,
    // which is why the centre sits at 0.54.
    for (int point = 0; point < 10; ++point) {
      const double radius = point % 2 == 0 ? s * 0.46 : s * 0.2;
      const double angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5;
      const QPointF p(s * 0.5 + radius * std::cos(angle), s * 0.54 + radius * std::sin(angle));
      // The conditional is used only for its side effect: the first point starts the path.
      point == 0 ? star.moveTo(p) : star.lineTo(p);
    }
    star.closeSubpath();
    painter.setPen(QPen(QColor(40, 60, 140), 1.0));
    painter.setBrush(QColor(130, 170, 250));
    painter.drawPath(star);
  });
}

QPixmap NoteEditIcon(int size) {
  return Icon(size, [](QPainter& painter, double s) {
    DrawSheet(painter, s, QColor(255, 255, 250));
    // A pencil across the sheet.
    painter.setPen(QPen(QColor(60, 50, 30), 1.0));
    painter.setBrush(QColor(240, 170, 50));
    QPainterPath pencil;
    // A slanted strip whose blunt end lies off the sheet's right edge and whose tip reaches (0.36,
    // 0.88).
    pencil.moveTo(s * 0.95, s * 0.38);
    pencil.lineTo(s * 0.5, s * 0.83);
    pencil.lineTo(s * 0.36, s * 0.88);
    pencil.lineTo(s * 0.41, s * 0.74);
    pencil.lineTo(s * 0.86, s * 0.29);
    pencil.closeSubpath();
    painter.drawPath(pencil);
  });
}

QPixmap NoteDeleteIcon(int size) {
  return Icon(size, [](QPainter& painter, double s) {
    DrawSheet(painter, s, QColor(255, 255, 250));
    // The cross's pen scales with the side, and its round caps keep the ends soft at small sizes.
    painter.setPen(QPen(QColor(200, 30, 30), s * 0.14, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.48, s * 0.5), QPointF(s * 0.9, s * 0.92));
    painter.drawLine(QPointF(s * 0.9, s * 0.5), QPointF(s * 0.48, s * 0.92));
  });
}

QPixmap PrintIcon(int size) {
  return Icon(size, [](QPainter& painter, double s) {
    // A printer with a written sheet coming out of it.
    painter.setPen(QPen(QColor(70, 70, 90), 1.0));
    painter.setBrush(QColor(255, 255, 250));
    // The sheet behind is drawn first; the printer body covers its lower part, then the output
    // sheet covers the body.
    painter.drawRect(QRectF(s * 0.28, s * 0.06, s * 0.44, s * 0.3));
    painter.setBrush(QColor(150, 155, 170));
    painter.drawRoundedRect(QRectF(s * 0.06, s * 0.34, s * 0.88, s * 0.38), s * 0.06, s * 0.06);
    painter.setBrush(QColor(255, 255, 250));
    painter.drawRect(QRectF(s * 0.24, s * 0.58, s * 0.52, s * 0.36));
    painter.setPen(QPen(QColor(60, 90, 170), 1.0));
    for (int line = 0; line < 2; ++line) {
      const double y = s * (0.72 + 0.11 * line);
      painter.drawLine(QPointF(s * 0.32, y), QPointF(s * 0.68, y));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 170, 60));
    // A small green light on the body's right.
    painter.drawEllipse(QPointF(s * 0.82, s * 0.46), s * 0.045, s * 0.045);
  });
}

QPixmap ClearIcon(int size) {
  return Icon(size, [](QPainter& painter, double s) {
    // An eraser.
    QPainterPath eraser;
    eraser.moveTo(s * 0.1, s * 0.62);
    eraser.lineTo(s * 0.52, s * 0.2);
    eraser.lineTo(s * 0.9, s * 0.58);
    eraser.lineTo(s * 0.56, s * 0.92);
    eraser.lineTo(s * 0.4, s * 0.92);
    eraser.closeSubpath();
    painter.setPen(QPen(QColor(80, 60, 80), 1.0));
    painter.setBrush(QColor(240, 150, 170));
    painter.drawPath(eraser);
    // The sleeve reuses two of the eraser's corners, so it covers that end exactly.
    painter.setBrush(QColor(110, 140, 220));
    QPainterPath sleeve;
    sleeve.moveTo(s * 0.31, s * 0.41);
    sleeve.lineTo(s * 0.52, s * 0.2);
    sleeve.lineTo(s * 0.9, s * 0.58);
    sleeve.lineTo(s * 0.69, s * 0.79);
    sleeve.closeSubpath();
    painter.drawPath(sleeve);
  });
}

QPixmap OkIcon(int size) {
  return Icon(size, [](QPainter& painter, double s) {
    // The round join keeps the tick's corner from ending in a spike.
    painter.setPen(QPen(QColor(30, 140, 40), s * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(s * 0.16, s * 0.52);
    tick.lineTo(s * 0.42, s * 0.78);
    tick.lineTo(s * 0.86, s * 0.24);
    painter.drawPath(tick);
  });
}

QPixmap CancelIcon(int size) {
  return Icon(size, [](QPainter& painter, double s) {
    painter.setPen(QPen(QColor(200, 30, 30), s * 0.16, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.22, s * 0.22), QPointF(s * 0.78, s * 0.78));
    painter.drawLine(QPointF(s * 0.78, s * 0.22), QPointF(s * 0.22, s * 0.78));
  });
}

}  // namespace selenar::art
