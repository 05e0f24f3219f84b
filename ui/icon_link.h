#pragma once

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <optional>

#include "ui/link_label.h"

namespace selenar {

// Where an icon link's parts go, in its container's twips: the click area,
// the icon and the caption's top-left corner.
struct IconLinkPlace {
  QRect area;
  QRect icon;
  QPoint caption;
};

// What may differ between icon links besides their places.
struct IconLinkStyle {
  std::optional<QFont> font;  // the caption's; the container's when absent
  QString iconName;           // object names of the parts
  QString captionName;
  int maxWidth = 0;      // pixels the caption may take before it wraps; 0 = any
  int edgeMargin = 120;  // twips kept free at the container's right edge
};

// A click area carrying its icon and caption, so that a highlight frame put
// behind the area lies behind all three. A caption wider than its place
// (DejaVu Sans runs wider than the original face) widens the area, up to
// maxWidth and wrapping beyond, and the link moves left when it would pass
// its container's right edge.
LinkLabel* IconLink(QWidget* parent, const QString& name, const IconLinkPlace& place,
                    const QPixmap& icon, const QString& caption, const IconLinkStyle& style = {});

// A picture that acts as a button (the arrows, the go-to icon): its tooltip
// names it, for the eye and for screen readers.
LinkLabel* PictureLink(QWidget* parent, const QString& name, const QRect& geometry,
                       const QPixmap& picture, const QString& tip);

// The style of a link whose caption has its own font.
inline IconLinkStyle CaptionFont(const QFont& font, const QString& captionName = {},
                                 int maxWidth = 0) {
  IconLinkStyle style;
  style.font = font;
  style.captionName = captionName;
  style.maxWidth = maxWidth;
  return style;
}

}  // namespace selenar
