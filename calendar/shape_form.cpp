#include "calendar/shape_form.h"

#include <QPixmap>
#include <algorithm>

namespace selenar {

namespace {

bool SameColour(QRgb pixel, QRgb colour) {
  return qRed(pixel) == qRed(colour) && qGreen(pixel) == qGreen(colour) &&
         qBlue(pixel) == qBlue(colour);
}

}  // namespace

std::optional<QRegion> ShapeRegion(const QImage& picture, QRgb key, QPoint offset) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  const int width = image.width(), height = image.height();
  std::optional<QRegion> region;
  for (int r = 1; r <= height; ++r) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(r - 1));
    const auto opaque = [&](int c) { return !SameColour(row[c - 1], key); };
    int c = 1;
    while (c <= width) {
      while (c <= width && !opaque(c)) ++c;
      if (c > width) break;
      const int start = c;
      while (c <= width && opaque(c)) ++c;
      // Rectangles joined in row order take the region's fast append.
      const QRect run(offset.x() + start, offset.y() + r, std::min(c, width) - start, 1);
      if (region) {
        *region += run;
      } else {
        region = QRegion(run);
      }
    }
  }
  return region;
}

void ShapeForm(QWidget* window, const QLabel* pictureBox, QRgb key) {
  // A mask is given in the window's client coordinates, so no border enters
  // the offset: the picture box's position is all there is.
  const std::optional<QRegion> region =
      ShapeRegion(pictureBox->pixmap().toImage(), key, pictureBox->pos());
  if (region) {
    window->setMask(*region);
  } else {
    window->clearMask();
  }
}

bool SetTranslucent(QWidget* window, int alpha) {
  if (window == nullptr) return false;
  window->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
  // The key is matched on what the window draws, its texts included.
  const QPixmap drawn = window->grab();
  QImage image = drawn.toImage().convertToFormat(QImage::Format_RGB32);
  if (image.size() != window->size()) image = image.scaled(window->size());
  QRegion keyed;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width();) {
      if (!SameColour(row[x], kTransparencyKey)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < image.width() && SameColour(row[x], kTransparencyKey)) ++x;
      keyed += QRect(start, y, x - start, 1);
    }
  }
  if (!keyed.isEmpty()) {
    const QRegion shown = window->mask().isEmpty() ? QRegion(window->rect()) : window->mask();
    window->setMask(shown.subtracted(keyed));
  }
  return true;
}

}  // namespace selenar
