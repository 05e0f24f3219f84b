/*
 * Builds a palette for tests that need a dark system scheme. It sets every colour role listed
 * below to one fixed colour in both the Active and Inactive groups. The Disabled group keeps
 * whatever a default-constructed QPalette holds.
 */
#pragma once

#include <QPalette>

// A dark system palette like the "darker" scheme of desktop colour tools:
// light text on dark grey, a blue selection, a dark tooltip.
inline QPalette DarkPalette() {
  QPalette dark;
  // Sets one role to the same colour in both groups, so the colours do not change when the window
  // loses focus.
  const auto set = [&dark](QPalette::ColorRole role, QColor colour) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      dark.setColor(group, role, colour);
    }
  };
  set(QPalette::Window, QColor(66, 66, 66));
  set(QPalette::WindowText, QColor(255, 255, 255));
  set(QPalette::Base, QColor(47, 47, 47));
  set(QPalette::AlternateBase, QColor(61, 61, 61));
  set(QPalette::Text, QColor(255, 255, 255));
  set(QPalette::Button, QColor(66, 66, 66));
  set(QPalette::ButtonText, QColor(255, 255, 255));
  set(QPalette::BrightText, QColor(255, 255, 255));
  set(QPalette::Light, QColor(151, 151, 151));
  set(QPalette::Midlight, QColor(94, 94, 94));
  set(QPalette::Mid, QColor(63, 63, 63));
  set(QPalette::Dark, QColor(34, 34, 34));
  set(QPalette::Shadow, QColor(0, 0, 0));
  set(QPalette::Highlight, QColor(18, 96, 138));
  set(QPalette::HighlightedText, QColor(249, 249, 249));
  set(QPalette::ToolTipBase, QColor(63, 63, 63));
  set(QPalette::ToolTipText, QColor(255, 255, 255));
  set(QPalette::Link, QColor(9, 134, 211));
  set(QPalette::LinkVisited, QColor(167, 11, 6));
  // Returned by value, so each caller gets its own palette to change.
  return dark;
}
