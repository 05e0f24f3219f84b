#pragma once

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

#include "ui/link_label.h"

namespace selenar {

// Where an icon link's parts go, in its container's twips: the click area,
// the icon and the caption's top-left corner.
struct IconLinkPlace {
  QRect area;
  QRect icon;
  QPoint caption;
};

// A click area carrying its icon and caption, so that a highlight frame put
// behind the area lies behind all three. A caption wider than its place
// widens the area (up to maxWidth pixels, wrapping beyond), and the link
// moves left when it would pass its container's right edge.
LinkLabel* IconLink(QWidget* parent, const QString& name, const IconLinkPlace& place,
                    const QPixmap& icon, const QString& caption, const QFont& font,
                    const QString& captionName, int maxWidth = 0);

}  // namespace selenar
