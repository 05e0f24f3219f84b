#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QString>
#include <array>
#include <optional>

namespace selenar {

// Colours as the settings keep them: red in the low byte, then green, then
// blue (0x00BBGGRR), or a system colour code.
inline constexpr qint32 kSystemButtonFace = qint32(0x8000000F);
inline constexpr qint32 kSystemHighlight = qint32(0x8000000D);

// The nine schemes of the "Цветовая схема" menu, in menu order.
struct Scheme {
  const char* caption;
  qint32 colour;
};
inline constexpr std::array<Scheme, 9> kSchemes = {{
    {"Системная", kSystemButtonFace},
    {"Голубая", 0xDD9500},
    {"Зеленая", 0x008000},
    {"Красная", 0x0000C0},
    {"Оранжевая", 0x0080FF},
    {"Желтая", 0x80FFFF},
    {"Темно-серая", 0x808080},
    {"Бирюзовая", 0x9B9B00},
    {"Металлик", 0xE0E0E0},
}};

// The colour a stored value stands for; system codes resolve through the
// palette (an unknown code gives the button face).
QColor ResolveColour(qint32 value, const QPalette& palette);
// The stored form of a plain colour.
qint32 ColourValue(const QColor& colour);

// The gradient strip drawn from the holder colour: 30 pixels high, each row
// up from the bottom lighter by an increment that grows with the row.
QImage DrawGrad(const QColor& holder);

// Everything a scheme paints, derived from the base colour and the system
// highlight colour.
struct SchemeColours {
  QColor base;         // window background
  QColor border;       // frames and tab outlines
  QColor page;         // pages, their frames and the tab of the page shown
  QColor tab;          // the other tab, the legend area, the tasks box
  QColor hover;        // fill of the highlight frames
  QColor hoverBorder;  // their border
  QImage strip;        // the gradient for the top band and the bars
};
SchemeColours DeriveScheme(qint32 holder, const QPalette& palette);

}  // namespace selenar
