/*
 * Chooses text colours that keep the WCAG 2 contrast ratio against one or more backgrounds.
 * ReadableText checks the preferred colour against its worst background, then steps it toward
 * black or white. The strip helpers sample the gradient rows that lie under a caption.
 * SetReadableTextOrPlate adds a background plate when no ink reaches the ratio, and FitPlate
 * narrows a centred label to its text while plated, keeping its full geometry in a property.
 * KeepLightPage pins a white page with black text.
 */
#include "ui/contrast.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

#include "ui/colour_steps.h"

namespace selenar {

namespace {

// Converts sRGB to linear light; for example 128 gives c ≈ 0.502 and about 0.216 linear.
double Linear(int component) {
  const double c = component / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double WorstRatio(const QColor& text, const QList<QColor>& backgrounds) {
  // Starts at 21, the highest ratio possible, so an empty list counts as readable.
  double worst = 21;
  for (const QColor& background : backgrounds) {
    worst = std::min(worst, ContrastRatio(text, background));
  }
  return worst;
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // The ratio does not depend on argument order; black against white gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableText(const QColor& preferred, const QList<QColor>& backgrounds) {
  if (backgrounds.isEmpty() || WorstRatio(preferred, backgrounds) >= kReadableContrast) {
    return preferred;
  }
  // Darker text on light backgrounds, lighter on dark ones.
  const QColor black(0, 0, 0), white(255, 255, 255);
  // On a tie the text goes darker.
  const bool darker = WorstRatio(black, backgrounds) >= WorstRatio(white, backgrounds);
  for (int steps = 1; steps <= 6; ++steps) {
    const QColor moved = Lightcolor(preferred, steps, darker ? 0 : 255);
    if (WorstRatio(moved, backgrounds) >= kReadableContrast) return moved;
  }
  // This fallback is not checked against the ratio, so it can still fall short.
  return darker ? black : white;
}

QList<QColor> StripColours(const QImage& strip) {
  QList<QColor> rows;
  // Reads only column 0 of each row.
  for (int y = 0; y < strip.height(); ++y) rows << QColor(strip.pixel(0, y));
  return rows;
}

QList<QColor> StripColoursUnder(const QImage& strip, int barHeight, int top, int bottom) {
  QList<QColor> rows;
  // A null strip or a bar with no height gives an empty list, which ReadableText accepts for any
  // colour.
  if (strip.isNull() || barHeight <= 0) return rows;
  top = std::clamp(top, 0, barHeight - 1);
  bottom = std::clamp(bottom, top, barHeight - 1);
  // The bar stretches the strip; smooth scaling mixes neighbouring rows.
  const int first = std::max(0, top * strip.height() / barHeight - 1);
  const int last = std::min(strip.height() - 1, bottom * strip.height() / barHeight + 1);
  for (int y = first; y <= last; ++y) rows << QColor(strip.pixel(0, y));
  return rows;
}

QList<QColor> StripColoursUnder(const QImage& strip, const QWidget* bar, const QWidget* label) {
  // The line of text is taken as vertically centred in the label.
  const int line = label->fontMetrics().height();
  // The bar need not be the label's parent (the top band lies under the
  // top bar's links): both are measured in their window.
  const int top = label->mapTo(label->window(), QPoint(0, (label->height() - line) / 2)).y() -
                  bar->mapTo(bar->window(), QPoint(0, 0)).y();
  // top + line - 1 is the last pixel row of the line.
  return StripColoursUnder(strip, bar->height(), top, top + line - 1);
}

void SetReadableTextOrPlate(QWidget* caption, const QColor& preferred,
                            const QList<QColor>& backgrounds) {
  QColor ink = ReadableText(preferred, backgrounds);
  QColor plate;
  // ReadableText's black or white fallback can still miss the ratio; only then does a plate get
  // built.
  if (WorstRatio(ink, backgrounds) < kReadableContrast) {
    // The plate starts from the middle row and moves away from the ink.
    const bool darkInk = RelativeLuminance(ink) < 0.5;
    // backgrounds cannot be empty here, because an empty list has a worst ratio of 21 and skips
    // this branch.
    plate = backgrounds[backgrounds.size() / 2];
    // Each try starts again from the original middle row, with up to eight steps, and stops as
    // soon as the ratio is reached; the result can still fall short after eight.
    for (int steps = 1; steps <= 8 && ContrastRatio(ink, plate) < kReadableContrast; ++steps) {
      plate = Lightcolor(backgrounds[backgrounds.size() / 2], steps, darkInk ? 255 : 0);
    }
  }
  QPalette palette = caption->palette();
  palette.setColor(QPalette::WindowText, ink);
  // Without a plate, plate stays an invalid QColor and auto-fill is off, so the gradient shows
  // through.
  if (plate.isValid()) palette.setColor(QPalette::Window, plate);
  caption->setPalette(palette);
  caption->setAutoFillBackground(plate.isValid());
  // Only QLabel captions are narrowed or widened.
  if (auto* label = qobject_cast<QLabel*>(caption)) FitPlate(label, plate.isValid());
}

void FitPlate(QLabel* caption, bool plated) {
  // Null captions and captions not centred horizontally are left alone.
  if (caption == nullptr || !(caption->alignment() & Qt::AlignHCenter)) return;
  constexpr const char* kWhole = "unplatedGeometry";
  const QVariant whole = caption->property(kWhole);
  if (!plated) {
    // Restores the remembered full geometry; the property stays set for the next plating.
    if (whole.isValid()) caption->setGeometry(whole.toRect());
    return;
  }
  // The first plating records the current geometry, and later calls reuse it, so repeated calls do
  // not shrink the label step by step.
  const QRect area = whole.isValid() ? whole.toRect() : caption->geometry();
  caption->setProperty(kWhole, area);
  const int width =
      std::min(area.width(), caption->fontMetrics().horizontalAdvance(caption->text()) + 8);
  caption->setGeometry(area.x() + (area.width() - width) / 2, area.y(), width, area.height());
}

void SetReadableText(QWidget* widget, const QColor& preferred, const QList<QColor>& backgrounds) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, ReadableText(preferred, backgrounds));
  widget->setPalette(palette);
}

void KeepLightPage(QWidget* view) {
  QPalette palette = view->palette();
  // Only the Active and Inactive groups are set; Disabled keeps the palette's own colours.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Base, Qt::white);
    palette.setColor(group, QPalette::Text, Qt::black);
    palette.setColor(group, QPalette::Link, QColor(0, 0, 238));
    palette.setColor(group, QPalette::LinkVisited, QColor(85, 26, 139));
  }
  view->setPalette(palette);
}

}  // namespace selenar
