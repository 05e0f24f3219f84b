#pragma once

#include <QColor>
#include <QImage>

namespace selenar {

// Moves a colour a quarter of the way toward the target component value
// (255 white, 0 black) at each step, rounding halves to even.
QColor LightColor(const QColor& colour, int steps, int target);

// The header bars' vertical gradient, 32 x 30 pixels: the base colour at the
// bottom, each row up a little lighter (row H - i after the i-th step adds
// i / 8, rounded, to every component). Painted stretched into a bar.
QImage GradientStrip(const QColor& base);

}  // namespace selenar
