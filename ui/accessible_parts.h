#pragma once

#include <QAccessible>
#include <QWidget>

namespace selenar {

// Leaves a decorative widget (the black shadow copy of a panel text) out of
// what assistive technology lists: its parent no longer counts it among its
// children.
// A widget may come back (a day cell that holds a day again).
void HideFromAccessibility(QWidget* widget, bool hidden = true);

// Shows a widget made of several labels (a day cell) as one object of the
// given role: its accessible name and description say everything, and its
// parts are not listed.
void ShowAsOneObject(QWidget* widget, QAccessible::Role role);
// Such an object that can be selected (a day cell) says whether it is.
void SetAccessibleSelected(QWidget* widget, bool selected);

}  // namespace selenar
