/*
 * Shows one caption as two plain labels with the same font, alignment and text, a black one and a
 * yellow one each at its own geometry, with the yellow on top so the black shows as its shadow
 * where the two are offset.
 */
#include "ui/shadowed_text.h"

#include "ui/accessible_parts.h"

namespace selenar {

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& name, QRect geometry, const QFont& font,
                  Qt::Alignment alignment, const QColor& colour) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setFont(font);
  label->setAlignment(alignment);
  // The colour goes into the palette's WindowText role, which is what a QLabel draws its text
  // with.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

}  // namespace

ShadowedText::ShadowedText(QWidget* parent, const QString& yellowName, QRect yellowGeometry,
                           const QString& blackName, QRect blackGeometry, const QFont& font,
                           Qt::Alignment alignment)
    : black_(MakeLabel(parent, blackName, blackGeometry, font, alignment, Qt::black)),
      yellow_(MakeLabel(parent, yellowName, yellowGeometry, font, alignment, QColor(255, 255, 0))) {
  // Raising keeps the yellow label above the black one, whatever order the two were created in.
  yellow_->raise();
  // Only the yellow copy stays visible to assistive technology, so a screen reader reads the text
  // once.
  HideFromAccessibility(black_);
}

void ShadowedText::SetText(const QString& text) {
  black_->setText(text);
  yellow_->setText(text);
}

QFont PanelFont(double points, bool bold) {
  QFont font("DejaVu Sans");
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace selenar
