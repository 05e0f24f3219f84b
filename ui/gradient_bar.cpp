/*
 * A header bar holds one strip image and paints it stretched over its whole rectangle. SetBase
 * rebuilds the strip and schedules a repaint.
 */
#include "ui/gradient_bar.h"

#include <QPainter>

#include "ui/colour_steps.h"

namespace selenar {

GradientBar::GradientBar(QWidget* parent, const QString& name, const QColor& base)
    : QWidget(parent), strip_(GradientStrip(base)) {
  setObjectName(name);
}

void GradientBar::SetBase(const QColor& base) {
  strip_ = GradientStrip(base);
  update();
}

void GradientBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Smooth scaling blends neighbouring strip rows, which is why StripColoursUnder widens its
  // sample.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), strip_);
}

}  // namespace selenar
