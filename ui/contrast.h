#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QWidget>

namespace selenar {

// The least contrast ratio a text keeps against its background (WCAG 2).
inline constexpr double kReadableContrast = 4.5;

// WCAG 2 relative luminance, 0 (black) to 1 (white).
double RelativeLuminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05), from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The text colour to draw over all the backgrounds: the preferred one where
// it reaches the readable contrast on each; else the preferred colour moved
// step by step toward black or white (so a red stays a darker red); else
// black or white, whichever reads better on the worst background.
QColor ReadableText(const QColor& preferred, const QList<QColor>& backgrounds);

// The colours of every row of a gradient strip.
QList<QColor> StripColours(const QImage& strip);

// The rows of a gradient strip stretched over a bar that lie under a text:
// the text's line spans pixels `top` to `bottom` of a bar `barHeight` high.
QList<QColor> StripColoursUnder(const QImage& strip, int barHeight, int top, int bottom);
// The rows under the label's line of text, in the bar the label lies on.
QList<QColor> StripColoursUnder(const QImage& strip, const QWidget* bar, const QWidget* label);

// Gives the widget (and the captions inside it) the readable text colour.
void SetReadableText(QWidget* widget, const QColor& preferred, const QList<QColor>& backgrounds);

// The same for a caption over a gradient; where no one colour reads on all
// its rows (a gradient across the middle greys), the caption gets a plate of
// the gradient's tint, lightened or darkened until black or white reads.
void SetReadableTextOrPlate(QWidget* caption, const QColor& preferred,
                            const QList<QColor>& backgrounds);
// A centred caption as wide as its bar takes a plate only as wide as its
// text (call again when the text changes), and its whole width back when the
// plate goes.
void FitPlate(QLabel* caption, bool plated);

// A view of pages written for a white page (the day page, the about page)
// keeps a white page and black text whatever the system palette.
void KeepLightPage(QWidget* view);

}  // namespace selenar
