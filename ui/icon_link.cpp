/*
 * Builds LinkLabel click areas. IconLink places an icon label and a caption label inside the link,
 * positioned relative to the area, and makes both transparent to the mouse. It grows the link to
 * fit the caption, wrapping past maxWidth, and moves it left to keep edgeMargin free at the
 * parent's right edge. PictureLink makes a centred picture link whose tooltip is also its
 * accessible name.
 */
#include "ui/icon_link.h"

#include <algorithm>

#include "ui/twips.h"

namespace selenar {

LinkLabel* IconLink(QWidget* parent, const QString& name, const IconLinkPlace& twips,
                    const QPixmap& icon, const QString& caption, const IconLinkStyle& style) {
  const QRect area =
      TwipsRect(twips.area.x(), twips.area.y(), twips.area.width(), twips.area.height());
  auto* link = new LinkLabel(parent);
  link->setObjectName(name);

  auto* iconLabel = new QLabel(link);
  iconLabel->setObjectName(style.iconName);
  iconLabel->setPixmap(icon);
  // Children are placed relative to the link, so the area's top-left corner is subtracted.
  iconLabel->setGeometry(QRect(QPoint(Px(twips.icon.x()), Px(twips.icon.y())) - area.topLeft(),
                               QSize(Px(twips.icon.width()), Px(twips.icon.height()))));
  auto* captionLabel = new QLabel(caption, link);
  captionLabel->setObjectName(style.captionName);
  if (style.font) captionLabel->setFont(*style.font);
  const QPoint captionAt = QPoint(Px(twips.caption.x()), Px(twips.caption.y())) - area.topLeft();
  captionLabel->move(captionAt);
  captionLabel->adjustSize();
  // With maxWidth 200 and the caption at x = 30, a caption running past 198 px wraps at a fixed
  // width of 168.
  if (style.maxWidth > 0 && captionLabel->geometry().right() + 2 > style.maxWidth) {
    captionLabel->setWordWrap(true);
    captionLabel->setFixedWidth(style.maxWidth - captionAt.x() - 2);
    captionLabel->adjustSize();
  }
  for (QLabel* part : {iconLabel, captionLabel}) {
    // Mouse events reach the link itself, so its press and click signals fire whichever part is
    // under the pointer.
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  QRect geometry = area;
  // The area only grows, to caption right + 3 and bottom + 2, and never shrinks below its twips
  // size.
  geometry.setWidth(std::max(area.width(), captionLabel->geometry().right() + 3));
  geometry.setHeight(std::max(area.height(), captionLabel->geometry().bottom() + 2));
  const int overflow = geometry.right() - (parent->width() - Px(style.edgeMargin));
  // Skipped while the parent has no width yet. Otherwise, for example, a right edge 18 px past the
  // margin moves the link 18 px left.
  if (parent->width() > 0 && overflow > 0) geometry.translate(-overflow, 0);
  link->setGeometry(geometry);
  // Raised above its siblings.
  link->raise();
  return link;
}

LinkLabel* PictureLink(QWidget* parent, const QString& name, const QRect& geometry,
                       const QPixmap& picture, const QString& tip) {
  auto* link = new LinkLabel(parent);
  link->setObjectName(name);
  link->setGeometry(geometry);
  link->setPixmap(picture);
  link->setAlignment(Qt::AlignCenter);
  link->setToolTip(tip);
  link->setAccessibleName(tip);
  return link;
}

}  // namespace selenar
