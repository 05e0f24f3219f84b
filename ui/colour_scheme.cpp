/*
 * Converts stored colour values to Qt colours and back, and derives a scheme's whole set of
 * colours from its base: three Lightcolor shades of the base, a lightened system highlight, the
 * highlight itself, and the strip DrawGrad builds.
 */
#include "ui/colour_scheme.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/colour_steps.h"

namespace selenar {

namespace {

constexpr int kHolderSize = 30;  // the colour holder, 450 twips square

}  // namespace

QColor ResolveColour(qint32 value, const QPalette& palette) {
  // Non-negative values are plain colours; for example 0xDD9500 gives red 0x00, green 0x95, blue
  // 0xDD. System codes have the top bit set, which makes them negative as qint32.
  if (value >= 0) return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
  // Any negative value other than the highlight code resolves to the button colour.
  return palette.color(value == kSystemHighlight ? QPalette::Highlight : QPalette::Button);
}

qint32 ColourValue(const QColor& colour) {
  // The result is never negative, because each component is at most 255.
  return colour.blue() * 65536 + colour.green() * 256 + colour.red();
}

QImage DrawGrad(const QColor& holder) {
  QImage strip(kHolderSize, kHolderSize, QImage::Format_RGB32);
  strip.fill(holder);
  int rgb[3] = {holder.red(), holder.green(), holder.blue()};
  QPainter painter(&strip);
  // The components carry from row to row, so the increments add up; row 30
  // (i = 0) lies below the strip.
  for (int i = 0; i <= kHolderSize; ++i) {
    // With a start of 100 and ties rounded to even, rows i = 0..4 stay at 100, then i = 5 gives
    // 101, i = 6 gives 102 and i = 8 gives 104; every value is capped at 255.
    for (int& c : rgb) c = std::min(255, int(std::nearbyint(c + i / 8.0)));
    painter.setPen(QColor(rgb[0], rgb[1], rgb[2]));
    painter.drawLine(0, kHolderSize - i, kHolderSize - 1, kHolderSize - i);
  }
  return strip;
}

SchemeColours DeriveScheme(qint32 holder, const QPalette& palette) {
  const QColor base = ResolveColour(holder, palette);
  const QColor highlight = ResolveColour(kSystemHighlight, palette);
  // The braced values follow the field order of SchemeColours.
  return {base,
          Lightcolor(base, 1, 0),
          Lightcolor(base, 4, 255),
          Lightcolor(base, 1, 255),
          Lightcolor(highlight, 4, 255),
          highlight,
          DrawGrad(base)};
}

}  // namespace selenar
