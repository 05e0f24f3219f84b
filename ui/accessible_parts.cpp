/*
 * Registers, on first use, a Qt accessibility factory that gives specially marked widgets their
 * own accessible interface. HideFromAccessibility and ShowAsOneObject mark widgets with dynamic
 * properties and install the factory. When Qt asks for a marked widget's interface, the factory
 * reads those properties. The interface then lists only the visible, non-window child widgets, or
 * none for a one-object widget. It also reports a selected state, which SetAccessibleSelected
 * stores and announces with a state-change event.
 */
#include "ui/accessible_parts.h"

#include <QAccessibleWidget>
#include <QVariant>

namespace selenar {

namespace {

// Property names shared by the setters and by the factory and interface that read them; kOneObject
// holds the role as an int, and its mere presence marks the widget.
constexpr const char* kHidden = "accessibleHidden";
constexpr const char* kOneObject = "accessibleOneObject";
constexpr const char* kFiltersChildren = "accessibleFiltersChildren";
constexpr const char* kSelected = "accessibleSelected";

// A widget as usual, but its hidden children are not counted, or none are
// when it stands for one object.
class PartsAccessible : public QAccessibleWidget {
 public:
  PartsAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  // childCount, child and indexOfChild all go through Children(), so their indexes agree: index 0
  // is the first kept child widget in QObject child order.
  int childCount() const override { return int(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // A child that Children() filtered out, such as a hidden one, gives -1.
    return child ? int(Children().indexOf(child->object())) : -1;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (widget()->property(kHidden).toBool()) state.invisible = true;
    const QVariant selected = widget()->property(kSelected);
    // Only a widget whose selected property has been set at least once is reported selectable;
    // otherwise both flags stay as the base state set them.
    if (selected.isValid()) {
      state.selectable = true;
      state.selected = selected.toBool();
    }
    return state;
  }

 private:
  QList<QWidget*> Children() const {
    QList<QWidget*> children;
    // Validity, not value, is tested, so a stored role of 0 still empties the list.
    if (widget()->property(kOneObject).isValid()) return children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      // Top-level windows parented here and widgets marked hidden are dropped.
      if (child && !child->isWindow() && !child->property(kHidden).toBool()) children << child;
    }
    return children;
  }
};

QAccessibleInterface* PartsFactory(const QString&, QObject* object) {
  // Objects that are not widgets go to Qt's other factories.
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  const QVariant role = widget->property(kOneObject);
  // The one-object check comes first, so a widget that is both one-object and hidden keeps its
  // stored role.
  if (role.isValid()) return new PartsAccessible(widget, QAccessible::Role(role.toInt()));
  if (widget->property(kHidden).toBool() || widget->property(kFiltersChildren).toBool()) {
    // The parent of a hidden part keeps the role a plain widget has.
    return new PartsAccessible(widget, QAccessible::Client);
  }
  // Returning nullptr leaves unmarked widgets to Qt's other factories and built-in interfaces.
  return nullptr;
}

void InstallFactory() {
  // The static's initializer runs once, so every later call is a no-op; the comma operator gives
  // the static a value to hold.
  static const bool installed = (QAccessible::installFactory(PartsFactory), true);
  Q_UNUSED(installed);
}

}  // namespace

void HideFromAccessibility(QWidget* widget, bool hidden) {
  InstallFactory();
  widget->setProperty(kHidden, hidden);
  // The parent is marked so that it also gets the filtering interface; the mark stays when the
  // child is shown again, and Children() then lists it once more.
  if (QWidget* parent = widget->parentWidget()) parent->setProperty(kFiltersChildren, true);
}

void ShowAsOneObject(QWidget* widget, QAccessible::Role role) {
  InstallFactory();
  widget->setProperty(kOneObject, int(role));
}

void SetAccessibleSelected(QWidget* widget, bool selected) {
  const QVariant was = widget->property(kSelected);
  // An unchanged value sends no event, but the first call always stores and announces, because the
  // property is not yet valid.
  if (was.isValid() && was.toBool() == selected) return;
  widget->setProperty(kSelected, selected);
  QAccessible::State changed;
  changed.selected = true;
  // Only the selected flag is marked as changed; listeners read the new value through state().
  QAccessibleStateChangeEvent event(widget, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace selenar
