#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <array>

namespace selenar {

// One day of the month grid (the control Day): the day of the month, the
// Moon's sign symbols, the lunar day numbers and the marks. It computes
// nothing; the grid hands it every value. A cell without a day has a
// disabled frame and raises no events.
class DayCell : public QWidget {
  Q_OBJECT

 public:
  explicit DayCell(QWidget* parent);

  void SetDay(int day);
  void SetMoonDay(int lunarDay);
  void SetMoonDay2(int lunarDay);
  // Sign codes are 93 + sign; a code below 94 means no sign.
  void SetZodiac(int code);
  void SetZodiac2(int code);
  void SetSelect();
  void SetDeSelect();
  void SetToday();
  int GetDay() const;
  void SetDesc(const QString& note);
  bool IsMarked() const;
  // Shows the marks the letters name: "d" one-time reminder, "m" note,
  // "z" zodiac-entry reminder.
  void SheudExist(const QString& flags);
  void SetBackColor(const QColor& colour);
  QColor GetBackColor() const { return frameColour_; }
  // The sign entered during the day (last symbol's code - 93), else 93.
  int GetNewZodiak() const;
  // The lunar day in force at the end of the day.
  int GetNewMoonDay() const;

  bool HoldsDay() const { return holdsDay_; }
  QColor BackColor() const { return backColour_; }
  // The grid keeps the day's note text here.
  QString Tag;

  // The sign codes as the cell keeps them ("^" is Aries), and as shown.
  const QString& SignCodes() const { return signCodes_; }
  QLabel* DayText() const { return label1_; }
  QLabel* SignText() const { return label2_; }
  QLabel* MoonDayText() const { return label3_; }
  QLabel* Mark(int index) const { return marks_[std::size_t(index)]; }
  QFrame* Frame() const { return frame1_; }

  static QColor MoonDayColour() { return {0, 0, 128}; }
  static QColor TodayColour() { return {255, 128, 128}; }

 signals:
  void DayMouseMove();
  void DayClick();
  void DayDblClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The keyboard focus shows as a dotted rectangle inside the cell.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void SetFrameColour(const QColor& colour);
  void SetTextColours(const QColor& day, const QColor& moonDay);
  void ShowTextColours();

  QFrame* frame1_;
  QLabel* label1_;
  QLabel* label2_;
  QLabel* label3_;
  std::array<QLabel*, 3> marks_{};
  QWidget* focusMark_;
  QString signCodes_;
  QColor frameColour_;
  QColor dayTextColour_, moonDayTextColour_;
  QColor backColour_{255, 128, 128};
  bool holdsDay_ = false;
  bool afterDoubleClick_ = false;
};

}  // namespace selenar
