#include "ui/link_label.h"

#include <QMouseEvent>
#include <algorithm>

#include "ui/twips.h"

namespace selenar {

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  emit pressed();
  QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

LinkLabel* TopBarLink(QWidget* bar, const QString& name, const TopBarLinkPlace& place,
                      const QPixmap& icon, const QString& caption, const QString& iconName,
                      const QString& captionName) {
  // The icon and the caption are children of the click area, so that a
  // highlight frame placed behind the area is behind them too.
  auto* link = new LinkLabel(bar);
  link->setObjectName(name);
  link->setCursor(Qt::PointingHandCursor);
  auto* iconLabel = new QLabel(link);
  iconLabel->setObjectName(iconName);
  iconLabel->setPixmap(icon);
  auto* captionLabel = new QLabel(caption, link);
  captionLabel->setObjectName(captionName);
  captionLabel->adjustSize();
  for (QWidget* part : {static_cast<QWidget*>(iconLabel), static_cast<QWidget*>(captionLabel)}) {
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  QRect area = place.area;
  area.setRight(std::max(area.right(), place.caption.x() + captionLabel->width() + 1));
  // A group that would pass the window's edge moves left as a whole.
  const int overflow = area.right() - (bar->window()->width() - Px(60));
  if (overflow > 0) area.translate(-overflow, 0);
  link->setGeometry(area);
  const QPoint origin = place.area.topLeft();
  iconLabel->setGeometry(place.icon.translated(-origin));
  captionLabel->move(place.caption - origin);
  link->raise();
  return link;
}

}  // namespace selenar
