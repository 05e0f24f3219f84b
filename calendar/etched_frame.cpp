/*
 * Paints a frame's whole rectangle in its window colour, then a sunken one-pixel border starting
 * captionGap pixels below the top.
 */
#include "calendar/etched_frame.h"

#include <qdrawutil.h>

#include <QPainter>

namespace selenar {

EtchedFrame::EtchedFrame(QWidget* parent, int captionGap)
    : QFrame(parent), captionGap_(captionGap) {}

void EtchedFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  // Only the top edge moves down, so the gap above the border shows the window fill.
  const QRect border = rect().adjusted(0, captionGap_, 0, 0);
  QPalette shades = palette();
  shades.setCurrentColorGroup(QPalette::Active);  // a disabled cell keeps its lines
  qDrawShadeRect(&painter, border, shades, /*sunken=*/true, /*lineWidth=*/1);
}

}  // namespace selenar
