#pragma once

#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QWidget>
#include <optional>

namespace selenar {

// The colour a translucent window never shows: red 128, green 0, blue 0.
inline constexpr QRgb kTransparencyKey = 0x00800000;

// The outline of a picture: for each row, the runs of pixels whose red,
// green and blue differ from the key colour, as one-pixel-high rectangles.
// Rows and columns count from 1, so the outline lies one pixel right of and
// below `offset`; a run reaching the right edge ends before the last column.
// Nothing when every pixel has the key colour.
std::optional<QRegion> ShapeRegion(const QImage& picture, QRgb key, QPoint offset);

// Gives the window the outline of the picture box's picture (see
// ShapeRegion), placed from the box's position. A picture of nothing but the
// key colour leaves the whole window rectangle visible.
void ShapeForm(QWidget* window, const QLabel* pictureBox, QRgb key);

// Shows the window at alpha / 255 opacity and cuts every pixel of exactly
// the transparency key out of its outline. False when there is no window;
// the opacity itself may be ignored by a desktop without compositing.
bool SetTranslucent(QWidget* window, int alpha);

}  // namespace selenar
