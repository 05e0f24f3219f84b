#include "ui/gradient_bar.h"

#include <QPainter>

namespace selenar {

void GradientBar::SetStrip(const QImage& strip) {
  strip_ = strip;
  update();
}

void GradientBar::paintEvent(QPaintEvent*) {
  if (strip_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), strip_);
}

}  // namespace selenar
