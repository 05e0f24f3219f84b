#pragma once

#include <QPainter>
#include <QPixmap>

namespace selenar::art {

// A transparent square picture, drawn with antialiasing by `draw`, which
// gets the painter and the size.
template <typename Draw>
QPixmap Icon(int size, Draw draw) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter, double(size));
  return pixmap;
}

}  // namespace selenar::art
