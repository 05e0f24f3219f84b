/*
 * Builds and drives a two-tab page switcher: three page widgets share one area, and each of the
 * two tabs is a painted rounded shape, an icon, a caption and a click area stacked in that order.
 * Pressing a click area calls SwitchPage. SwitchPage pushes every other tab under the page frame,
 * moves it down and gives it the tab colour. It then brings the chosen tab to the front in the
 * page colour and raises the pages so they cover the tabs' lower edge. SwitchPage and the colour
 * methods all read currentPage to decide which tab takes the page colour.
 */
#include "app/page_tabs.h"

#include <QPainter>

#include "ui/accessible_parts.h"
#include "ui/art/artwork.h"
#include "ui/contrast.h"
#include "ui/link_label.h"
#include "ui/shadowed_text.h"
#include "ui/twips.h"

namespace selenar {

namespace {

// The front tab sits 15 units higher than a tab behind it. The shapes are 510 high, so both reach
// past the pages' top at 960, and stacking alone decides which one shows over the page.
constexpr int kActiveTop = 570, kInactiveTop = 585;

// One tab's layout in the units TwipsRect takes: the shape's box, the icon's corner, the caption's
// x and the click area's box. The shared shape height (510), icon size (240), caption y (675) and
// area height (345) are written at the call sites instead.
struct TabPlace {
  int shapeX, shapeY, shapeWidth;
  int iconX, iconY;
  int captionX;
  int areaX, areaY, areaWidth;
  const char* caption;
};

// Indexed by tab, so entry 0 must match kDescription and entry 1 kCalendar. The about page (index
// 2) has no entry, and the constructor's page-naming test keeps it from reading one.
constexpr TabPlace kTabs[2] = {
    {3000, 585, 1770, 3210, 675, 3540, 3030, 600, 1680, "Описание"},
    {4755, 600, 1800, 4965, 660, 5310, 4845, 615, 1665, "Календарь"},
};

}  // namespace

// Only stores the colours and schedules a repaint; paintEvent reads them.
void TabShape::SetColours(const QColor& fill, const QColor& border) {
  fill_ = fill;
  border_ = border;
  update();
}

void TabShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(border_);
  painter.setBrush(fill_);
  // The half-pixel inset keeps the antialiased outline inside the widget instead of half of it
  // being clipped at the edges; the corners have a 6-pixel radius.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

// Every widget is a child of window, not of the page frame, so its stacking against pageFrame_ is
// set here and in SwitchPage with raise and stackUnder. All pages share one geometry, and only the
// description page starts visible.
PageTabs::PageTabs(QWidget* window, QFrame* pageFrame, const PageColours& colours)
    : QObject(window), pageFrame_(pageFrame), colours_(colours) {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    auto* page = new QWidget(window);
    page->setObjectName(QString("Picture4_%1").arg(i));
    page->setGeometry(TwipsRect(3015, 960, 8505, 6870));
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, colours.page);
    page->setPalette(palette);
    page->setVisible(i == kDescription);
    page->setAccessibleName(i == kAbout ? "О программе" : kTabs[i].caption);
    pages_[i] = page;
  }
  for (std::size_t i = 0; i < shapes_.size(); ++i) {
    const TabPlace& place = kTabs[i];
    auto* shape = new TabShape(window);
    shape->setObjectName(QString("Shape5_%1").arg(i));
    shape->setGeometry(TwipsRect(place.shapeX, place.shapeY, place.shapeWidth, 510));
    shapes_[i] = shape;
    auto* icon = new QLabel(window);
    icon->setObjectName(QString("Image12_%1").arg(i));
    icon->setGeometry(TwipsRect(place.iconX, place.iconY, 240, 240));
    icon->setPixmap(i == kDescription ? art::PageIcon(Px(240)) : art::CalendarIcon(Px(240)));
    icons_[i] = icon;
    auto* caption = new QLabel(place.caption, window);
    caption->setObjectName(QString("Label15_%1").arg(i));
    caption->setFont(PanelFont(9));
    caption->move(TwipsRect(place.captionX, 675, 0, 0).topLeft());
    caption->adjustSize();
    captions_[i] = caption;
    auto* area = new LinkLabel(window);
    area->setObjectName(QString("Label25_%1").arg(i));
    area->setGeometry(TwipsRect(place.areaX, place.areaY, place.areaWidth, 345));
    area->SetAccessibleRole(QAccessible::PageTab);
    area->setAccessibleName(place.caption);
    area->SetCurrent(i == kDescription);
    // i is captured by value, so each area switches to its own tab index.
    connect(area, &LinkLabel::pressed, this, [this, i] { SwitchPage(int(i)); });
    clickAreas_[i] = area;
    for (QWidget* look : {static_cast<QWidget*>(shape), static_cast<QWidget*>(icon),
                          static_cast<QWidget*>(caption)}) {
      // The shape, icon and caption are only looks; the click area alone carries the tab role and
      // name for accessibility.
      HideFromAccessibility(look);
    }
  }
  // The description tab starts in front, joined to its page.
  shapes_[1]->SetColours(colours.tab, colours.border);
  // The calendar shape goes under the page frame, so the frame covers whatever part of it the two
  // share.
  shapes_[1]->stackUnder(pageFrame_);
  shapes_[0]->SetColours(colours.page, colours.border);
  shapes_[0]->raise();
  shapes_[0]->move(shapes_[0]->x(), Px(kActiveTop));
  // Icons, captions and click areas are raised after the shapes, so they lie over both shapes; the
  // click areas go last so they receive the presses.
  for (std::size_t i = 0; i < 2; ++i) {
    icons_[i]->raise();
    captions_[i]->raise();
    clickAreas_[i]->raise();
  }
  // Pages are raised last so they cover the lower edge of both tabs.
  for (QWidget* page : pages_) page->raise();
  SetColours(colours);
}

void PageTabs::SetColours(const PageColours& colours) {
  colours_ = colours;
  // A caption lies on the page colour or on the tab colour, as its tab is
  // shown or not; its click area draws the focus in the same colour.
  ShowCaptionColours();
  for (QWidget* page : pages_) {
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, colours.page);
    page->setPalette(palette);
  }
  // With currentPage 0, shape 0 takes the page colour and shape 1 the tab colour.
  for (int i = 0; i < 2; ++i) {
    shapes_[std::size_t(i)]->SetColours(i == currentPage ? colours.page : colours.tab,
                                        colours.border);
  }
}

void PageTabs::ShowCaptionColours() {
  for (std::size_t i = 0; i < 2; ++i) {
    const QColor fill = int(i) == currentPage ? colours_.page : colours_.tab;
    SetReadableText(captions_[i], colours_.text, {fill});
    SetReadableText(clickAreas_[i], colours_.text, {fill});
  }
}

void PageTabs::SwitchPage(int p) {
  // Emitted even when p is already shown, before the early return below.
  emit switching();
  if (p == currentPage) return;
  // Every tab other than p goes behind: tab colour, under the frame, moved down to kInactiveTop,
  // its page hidden and its area no longer current. When p is kAbout, both tabs take this path.
  for (int i = 0; i < 2; ++i) {
    if (i == p) continue;
    TabShape* shape = shapes_[std::size_t(i)];
    shape->SetColours(colours_.tab, colours_.border);
    shape->stackUnder(pageFrame_);
    shape->move(shape->x(), Px(kInactiveTop));
    pages_[std::size_t(i)]->hide();
    clickAreas_[std::size_t(i)]->SetCurrent(false);
  }
  // The about page is hidden on every real switch; when p is kAbout it is shown again at the end.
  pages_[kAbout]->hide();
  if (p == kDescription || p == kCalendar) {
    // Only the two tab pages update currentPage and lastTab; switching to the about page leaves
    // both as they were.
    lastTab = currentPage = p;
    const auto i = std::size_t(p);
    shapes_[i]->SetColours(colours_.page, colours_.border);
    // Raised back to front, so the icon, caption and click area end up over their own shape.
    shapes_[i]->raise();
    icons_[i]->raise();
    captions_[i]->raise();
    clickAreas_[i]->raise();
    shapes_[i]->move(shapes_[i]->x(), Px(kActiveTop));
    clickAreas_[i]->SetCurrent(true);
    for (QWidget* page : pages_) page->raise();  // pages lie over the tabs' lower edge
  }
  pages_[std::size_t(p)]->show();
  ShowCaptionColours();
  // Emitted last, once the calendar page is visible.
  if (p == kCalendar) emit calendarShown();
}

}  // namespace selenar
