#pragma once

#include <QStaticText>
#include <QWidget>
#include <array>

namespace selenar {

// The legend under the month grid (Frame5): the twelve sign symbols with
// their captions, Aries to Virgo on the left, Libra to Pisces on the right.
// Painted as one picture, since it never changes.
class SignLegend : public QWidget {
 public:
  explicit SignLegend(QWidget* parent);

  // The caption of a sign, 1..12: its name, the Moon's course and the
  // element's days, "Овен (Луна восходящая / Дни тепла)".
  static QString Caption(int sign);
  // Where a row's caption is drawn and how wide it runs, in pixels.
  QRect CaptionRect(int sign) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<QStaticText, 12> symbols_;
  std::array<QStaticText, 12> captions_;
};

}  // namespace selenar
