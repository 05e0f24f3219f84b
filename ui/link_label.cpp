/*
 * Makes a QLabel act as a link for keyboard and screen-reader users. Each constructor runs
 * Prepare, which installs the accessibility factory once per process and sets tab focus and a hand
 * cursor. The factory then gives each LinkLabel a LinkAccessible: one childless object with a
 * spoken name, a press action and, for page tabs, a selected state. Mouse clicks, Return, Enter or
 * Space, and the accessible action all end in the pressed and clicked signals. SetFramed switches
 * the ink colour, and a dotted focus rectangle appears only on links that highlight frames do not
 * serve.
 */
#include "ui/link_label.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace selenar {

namespace {

// The link as assistive technology sees it: one object with a name and the
// "press" action; its icon and caption are parts of it, not objects of
// their own.
class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, link->AccessibleRole()) {}

  LinkLabel* Link() const { return static_cast<LinkLabel*>(widget()); }

  QAccessible::Role role() const override { return Link()->AccessibleRole(); }
  // With no children, the icon and caption labels inside are not reported as separate objects.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Link()->SpokenName();
    if (t == QAccessible::Description) {
      const QString description = Link()->accessibleDescription();
      // A set description wins. Otherwise the tooltip is used, unless it only repeats the spoken
      // name, in which case the empty description is returned.
      if (!description.isEmpty() || Link()->toolTip() == Link()->SpokenName()) return description;
      return Link()->toolTip();
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Page tabs are selectable, with their selection taken from IsCurrent; other roles are marked
    // linked only when the role is Link.
    if (role() == QAccessible::PageTab) {
      state.selectable = true;
      state.selected = Link()->IsCurrent();
    } else {
      state.linked = role() == QAccessible::Link;
    }
    return state;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    // Press is offered, first in the list, only while the link is enabled.
    if (widget()->isEnabled()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& name) override {
    // Both press and show-menu go through Activate, which checks enabled again.
    if (name == pressAction() || name == showMenuAction()) {
      if (widget()->isEnabled()) Link()->Activate();
      return;
    }
    QAccessibleWidget::doAction(name);
  }
};

QAccessibleInterface* LinkFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(LinkLabel::staticMetaObject.className()) &&
      object->isWidgetType()) {
    return new LinkAccessible(static_cast<LinkLabel*>(object));
  }
  // nullptr lets Qt's other factories serve every other class.
  return nullptr;
}

void Prepare(LinkLabel* link) {
  // The static initialiser runs once; the comma expression installs the factory and then yields
  // true.
  static const bool factoryInstalled = (QAccessible::installFactory(LinkFactory), true);
  Q_UNUSED(factoryInstalled);
  // TabFocus makes the link reachable by Tab but not focused by a click.
  link->setFocusPolicy(Qt::TabFocus);
  link->setCursor(Qt::PointingHandCursor);
}

}  // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) { Prepare(this); }

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { Prepare(this); }

void LinkLabel::Activate() {
  // A disabled link emits nothing; pressed comes before clicked, in the same order as with the
  // mouse.
  if (!isEnabled()) return;
  emit pressed();
  emit clicked();
}

void LinkLabel::SetInks(const QColor& plain, const QColor& framed) {
  plainInk_ = plain;
  framedInk_ = framed;
  ShowInk();
}

void LinkLabel::SetFramed(bool framed) {
  // No change means nothing is repainted.
  if (framed == framed_) return;
  framed_ = framed;
  ShowInk();
}

void LinkLabel::ShowInk() {
  const QColor ink = framed_ ? framedInk_ : plainInk_;
  // An ink that was never set leaves the palette alone, and an equal colour avoids a needless
  // setPalette.
  if (!ink.isValid() || palette().color(QPalette::WindowText) == ink) return;
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, ink);
  setPalette(colours);
}

void LinkLabel::SetCurrent(bool current) {
  if (current_ == current) return;
  current_ = current;
  // The event carries only the selected flag and is sent only on a real change.
  QAccessible::State changed;
  changed.selected = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

QString LinkLabel::SpokenName() const {
  // The name is chosen in order: the accessible name, the label's own text, the first visible
  // direct child label with text, then the tooltip.
  if (!accessibleName().isEmpty()) return accessibleName();
  const auto clean = [](QString text) {
    // The menu triangle of "Настройки ▾" is no word.
    return text.remove(QChar(0x25BE)).simplified();
  };
  if (!text().isEmpty()) return clean(text());
  for (const QLabel* part : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!part->text().isEmpty() && part->isVisibleTo(this)) return clean(part->text());
  }
  // A tooltip may name keys after the command: "Предыдущий день (Alt+←)".
  return toolTip().remove(QRegularExpression(R"(\s*\([^)]*\)$)"));
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  // pressed fires on every press, even if the release happens outside.
  emit pressed();
  QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // clicked fires only when the release is inside the link, so dragging out cancels it.
  if (rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  // Served links show focus through their highlight frame (the property set by Serve), so no
  // dotted rectangle is drawn.
  if (!hasFocus() || property("highlightFrame").isValid()) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
  // Adjusting by -1 keeps the right and bottom edges of the rectangle inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  const bool activates = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                         event->key() == Qt::Key_Space;
  // The keypad modifier is ignored so keypad Enter activates the link; any other modifier, or
  // auto-repeat, passes the key to QLabel.
  if (activates && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
      !event->isAutoRepeat()) {
    Activate();
    event->accept();
    return;
  }
  QLabel::keyPressEvent(event);
}

}  // namespace selenar
