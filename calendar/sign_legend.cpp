/*
 * Draws the sign legend as one fixed picture. The constructor fills two arrays of static texts,
 * twelve symbols and twelve captions, and joins the captions again into the accessible
 * description. paintEvent then lays each sign out through RowTopLeft and CaptionRect.
 */
#include "calendar/sign_legend.h"

#include <QPainter>

#include "engine/word_tables.h"
#include "engine/zodiac.h"
#include "ui/shadowed_text.h"
#include "ui/twips.h"

namespace selenar {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Distances in the units RowTopLeft returns; a caption starts kSymbolWidth plus kCaptionGap after
// its row's left edge.
constexpr int kRowHeight = 280, kSymbolWidth = 330, kCaptionGap = 60;

// Signs 1 to 6 fill the left column and 7 to 12 the right. Sign 8 gives column (8-1)/6 = 1 and row
// 7%6 = 1, so its row starts at (150 + 4140, 60 + 280) = (4290, 340).
QPoint RowTopLeft(int sign) {
  const int column = (sign - 1) / 6, row = (sign - 1) % 6;
  return {150 + 4140 * column, 60 + kRowHeight * row};
}

}  // namespace

QString SignLegend::Caption(int sign) {
  // The course words are the panel's, so the legend never contradicts it;
  // the element's word follows "День " in the day's element text.
  const QString course = FromUtf8(MoonCourse(sign).word).toLower();
  // section(' ', 1) keeps everything from the second space-separated word on.
  const QString element = FromUtf8(ElementDayText(sign)).section(' ', 1);
  return QString("%1 (Луна %2 / Дни %3)").arg(FromUtf8(SignName(sign)), course, element);
}

SignLegend::SignLegend(QWidget* parent) : QWidget(parent) {
  setObjectName("Frame5");
  setAttribute(Qt::WA_TransparentForMouseEvents);  // takes no input
  for (int sign = 1; sign <= 12; ++sign) {
    symbols_[std::size_t(sign - 1)].setText(
        QString::fromStdString(ZodiacSymbolText(ZodiacSymbolCode(sign))));
    captions_[std::size_t(sign - 1)].setText(Caption(sign));
  }
  // Painted text is no text to a screen reader: the legend says it in words.
  QStringList lines;
  for (int sign = 1; sign <= 12; ++sign) lines << Caption(sign);
  setAccessibleName("Знаки зодиака");
  setAccessibleDescription(lines.join("; "));
}

QRect SignLegend::CaptionRect(int sign) const {
  const QPoint place = RowTopLeft(sign);
  // Only the width is measured, with the 8.25 caption font; x, y and height pass through Px.
  const int width = QFontMetrics(PanelFont(8.25)).horizontalAdvance(Caption(sign));
  return {Px(place.x() + kSymbolWidth + kCaptionGap), Px(place.y()), width, Px(kRowHeight)};
}

void SignLegend::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  const QFont symbolFont = PanelFont(9.75), captionFont = PanelFont(8.25);
  for (int sign = 1; sign <= 12; ++sign) {
    const QPoint place = RowTopLeft(sign);
    const QRect symbolBox = TwipsRect(place.x(), place.y(), kSymbolWidth, kRowHeight);
    QStaticText& symbol = symbols_[std::size_t(sign - 1)];
    painter.setFont(symbolFont);
    // prepare lays the text out in this font before size() is read, so the centring below uses the
    // symbol's real extent.
    symbol.prepare(QTransform(), symbolFont);
    const QSizeF symbolSize = symbol.size();
    painter.drawStaticText(QPointF(symbolBox.center().x() - symbolSize.width() / 2,
                                   symbolBox.center().y() - symbolSize.height() / 2),
                           symbol);
    QStaticText& caption = captions_[std::size_t(sign - 1)];
    painter.setFont(captionFont);
    caption.prepare(QTransform(), captionFont);
    const QRect captionBox = CaptionRect(sign);
    // Captions start at their box's left edge and are centred only vertically, while symbols are
    // centred both ways.
    painter.drawStaticText(
        QPointF(captionBox.x(), captionBox.center().y() - caption.size().height() / 2), caption);
  }
}

}  // namespace selenar
