/*
 * Draws one day of the month grid: an etched frame set 105 twips above the cell, the day number,
 * the zodiac symbols, the lunar days and three marks. The fill and text colours are kept in fields
 * and shown through ShowTextColours, which passes them through ReadableText against the fill
 * first. SetDay decides whether the cell holds a day; selection, today's colour and the marks all
 * respect that. Mouse input reaching the parts is filtered here and turned into the DayClick,
 * DayDblClick and DayMouseMove signals.
 */
#include "calendar/day_cell.h"

#include <QMouseEvent>
#include <QPainter>

#include "calendar/etched_frame.h"
#include "engine/word_tables.h"
#include "ui/accessible_parts.h"
#include "ui/art/artwork.h"
#include "ui/contrast.h"
#include "ui/shadowed_text.h"
#include "ui/twips.h"

namespace selenar {

namespace {

// Places inside the frame (twips). The frame starts 105 twips above the cell,
// where a captioned frame leaves its caption gap, so that its top line
// meets the cell's top; the texts and marks are placed from the frame's
// corner, which keeps them inside the cell.
constexpr int kFrameTop = -105;
// Each visible mark before another pushes it this far up and left, so the marks stack diagonally.
constexpr int kMarkStep = 45;
// The reminder and note marks start on the same place; SheudExist moves the note mark off it when
// both show.
const QPoint kReminderMarkPlace(555, 450);
const QPoint kZodiacMarkPlace(465, 330);

QLabel* CellText(QWidget* frame, QRect geometry, const QFont& font, Qt::Alignment alignment,
                 const QString& text) {
  auto* label = new QLabel(text, frame);
  label->setGeometry(geometry);
  label->setFont(font);
  label->setAlignment(alignment);
  return label;
}

// A dotted rectangle in the colour of the day number, over the cell.
class FocusMark : public QWidget {
 public:
  // Transparent to the mouse so that clicks still reach the parts underneath.
  FocusMark(QWidget* cell, const QLabel* dayText) : QWidget(cell), dayText_(dayText) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Reads the day number's current colour on every paint, so the mark follows selection and
    // readability changes.
    painter.setPen(QPen(dayText_->palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
  }

 private:
  const QLabel* dayText_;
};

QPoint Pixels(QPoint twips) { return {Px(twips.x()), Px(twips.y())}; }

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

DayCell::DayCell(QWidget* parent) : QWidget(parent) {
  // The frame's caption gap equals the upward offset, so the frame's top line falls on the cell's
  // top.
  frame1_ = new EtchedFrame(this, Px(-kFrameTop));
  frame1_->setObjectName("Frame1");
  frame1_->setGeometry(TwipsRect(0, kFrameTop, 810, 705));

  const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
  label1_ = CellText(frame1_, TwipsRect(60, 120, 315, 285), PanelFont(9, true), topLeft, "00");
  label1_->setObjectName("Label1");
  label2_ = CellText(frame1_, TwipsRect(270, 120, 495, 300), PanelFont(9.75),
                     Qt::AlignRight | Qt::AlignTop, QString());
  label2_->setObjectName("Label2");
  label3_ = CellText(frame1_, TwipsRect(60, 450, 615, 285), PanelFont(8.25), topLeft, "00/00");
  label3_->setObjectName("Label3");

  // The three arrays are indexed alike: 0 is the reminder mark, 1 the note mark and 2 the
  // zodiac-entry mark.
  const QPixmap pictures[3] = {art::ReminderMark(), art::NoteMark(), art::ZodiacEntryMark()};
  const QPoint places[3] = {kReminderMarkPlace, kReminderMarkPlace, kZodiacMarkPlace};
  const char* tips[3] = {"Одноразовое напоминание", "", "Напоминание на вхождение в зодиак"};
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    auto* mark = new QLabel(frame1_);
    mark->setObjectName(QString("Image1_%1").arg(i));
    mark->setGeometry(QRect(Pixels(places[i]), QSize(Px(240), Px(240))));
    mark->setPixmap(pictures[i]);
    mark->setToolTip(tips[i]);
    mark->hide();
    marks_[i] = mark;
  }

  // Every part reports moves and buttons to this cell's eventFilter, so the whole cell acts as one
  // target.
  for (QWidget* part : {static_cast<QWidget*>(frame1_), static_cast<QWidget*>(label1_),
                        static_cast<QWidget*>(label2_), static_cast<QWidget*>(label3_),
                        static_cast<QWidget*>(marks_[0]), static_cast<QWidget*>(marks_[1]),
                        static_cast<QWidget*>(marks_[2])}) {
    part->setMouseTracking(true);
    part->installEventFilter(this);
  }
  // The frame colour is set before the text colours; until then ShowTextColours returns early on
  // the invalid day colour.
  SetFrameColour(palette().color(QPalette::Base));
  SetTextColours(palette().color(QPalette::Text), MoonDayColour());
  // A new cell holds no day until SetDay, and SheudExist keeps its marks hidden while the frame is
  // disabled.
  frame1_->setEnabled(false);
  focusMark_ = new FocusMark(this, label1_);
}

void DayCell::focusInEvent(QFocusEvent* event) {
  focusMark_->setGeometry(rect());
  // Raised so that it paints over the labels and marks added after it.
  focusMark_->raise();
  focusMark_->show();
  QWidget::focusInEvent(event);
}

void DayCell::focusOutEvent(QFocusEvent* event) {
  focusMark_->hide();
  QWidget::focusOutEvent(event);
}

void DayCell::SetFrameColour(const QColor& colour) {
  // Palette changes cost; a fill sets most colours to what they were.
  if (colour == frameColour_) return;
  frameColour_ = colour;
  QPalette palette = frame1_->palette();
  palette.setColor(QPalette::Window, colour);
  frame1_->setPalette(palette);
  // The text colours are checked again against the new fill, since a colour readable on the old
  // fill may not be readable on this one.
  ShowTextColours();
}

void DayCell::SetTextColours(const QColor& day, const QColor& moonDay) {
  if (day == dayTextColour_ && moonDay == moonDayTextColour_) return;
  dayTextColour_ = day;
  moonDayTextColour_ = moonDay;
  ShowTextColours();
}

void DayCell::ShowTextColours() {
  // The described colours where they read on the cell's fill (navy lunar
  // days on a dark base, or the tooltip colour on the selection, may not).
  if (!dayTextColour_.isValid()) return;
  const QColor day = ReadableText(dayTextColour_, {frameColour_});
  const QColor moonDay = ReadableText(moonDayTextColour_, {frameColour_});
  if (day != label1_->palette().color(QPalette::WindowText)) {
    SetTextColour(label1_, day);
    // The zodiac symbols share the day number's colour.
    SetTextColour(label2_, day);
  }
  if (moonDay != label3_->palette().color(QPalette::WindowText)) SetTextColour(label3_, moonDay);
}

void DayCell::SetDay(int day) {
  holdsDay_ = day >= 1;
  label1_->setText(holdsDay_ ? QString::number(day) : QString());
  // A day-less cell gets the Midlight fill. backColour_ records the fill that deselection later
  // restores.
  SetFrameColour(palette().color(holdsDay_ ? QPalette::Base : QPalette::Midlight));
  frame1_->setEnabled(holdsDay_);
  backColour_ = frameColour_;
}

void DayCell::SetMoonDay(int lunarDay) {
  label3_->setText(lunarDay > 0 ? QString::number(lunarDay) : QString());
}

void DayCell::SetMoonDay2(int lunarDay) {
  const QString candidate = lunarDay > 0 ? QString::number(lunarDay) : QString();
  // With first lunar day 5 and second 6 the text becomes "5/6"; if both are 5 it stays "5".
  // GetNewMoonDay reads the part after the last slash.
  if (candidate != label3_->text()) label3_->setText(label3_->text() + "/" + candidate);
}

void DayCell::SetZodiac(int code) {
  // Codes below 94 leave no code character, so SetZodiac2 and GetNewZodiak see no first sign.
  signCodes_ = code >= 94 ? QString(QChar(code)) : QString();
  label2_->setText(QString::fromStdString(ZodiacSymbolText(code)));
}

void DayCell::SetZodiac2(int code) {
  const QString candidate = code >= 94 ? QString(QChar(code)) : QString();
  // A second code equal to the first adds nothing, so a day with one sign keeps a single symbol.
  if (candidate == signCodes_) return;
  signCodes_ += candidate;
  label2_->setText(label2_->text() + QString::fromStdString(ZodiacSymbolText(code)));
}

void DayCell::SetSelect() {
  if (!holdsDay_) return;
  // Empty cells still take no highlight, but deselection clears the accessible flag on every cell.
  SetAccessibleSelected(this, true);
  SetFrameColour(palette().color(QPalette::Highlight));
  SetTextColours(palette().color(QPalette::HighlightedText),
                 palette().color(QPalette::ToolTipBase));
}

void DayCell::SetDeSelect() {
  SetAccessibleSelected(this, false);
  if (!holdsDay_) return;
  SetFrameColour(backColour_);
  SetTextColours(palette().color(QPalette::Text), MoonDayColour());
}

void DayCell::SetToday() {
  SetFrameColour(TodayColour());
  // Also made the fill that SetDeSelect returns to, so today keeps its colour after losing the
  // selection.
  backColour_ = TodayColour();
}

// An empty day text gives 0.
int DayCell::GetDay() const { return label1_->text().toInt(); }

void DayCell::SetDesc(const QString& note) { marks_[1]->setVisible(!note.isEmpty()); }

// isHidden, not isVisible, so the answer holds while the cell or the grid is hidden.
bool DayCell::IsMarked() const { return !marks_[1]->isHidden(); }

void DayCell::SheudExist(const QString& flags) {
  if (!frame1_->isEnabled()) {
    for (QLabel* mark : marks_) mark->hide();
    return;
  }
  const bool reminder = flags.contains('d');
  const bool note = flags.contains('m');
  marks_[0]->setVisible(reminder);
  marks_[1]->setVisible(note);
  marks_[2]->setVisible(flags.contains('z'));
  const QPoint step(Px(kMarkStep), Px(kMarkStep));
  const QPoint first = marks_[0]->pos();
  marks_[1]->move(reminder ? first - step : first);
  // With reminder and note shown, the note mark sits one step above the reminder and the zodiac
  // mark two steps. With only the note, the note mark sits on the first place and the zodiac mark
  // one step up. With neither, the zodiac mark takes the first place.
  marks_[2]->move(note ? marks_[1]->pos() - step : reminder ? marks_[1]->pos() : first);
}

void DayCell::SetBackColor(const QColor& colour) {
  // A selected cell keeps the highlight; the new colour is not stored in backColour_, so
  // deselection restores the earlier fill.
  if (!holdsDay_ || frameColour_ == palette().color(QPalette::Highlight)) return;
  SetFrameColour(colour);
}

int DayCell::GetNewZodiak() const {
  // With two codes the last one less 93 is returned, so code 100 gives 7; with fewer than two the
  // result is 93.
  return signCodes_.size() >= 2 ? signCodes_.back().unicode() - 93 : 93;
}

int DayCell::GetNewMoonDay() const { return label3_->text().split('/').last().toInt(); }

bool DayCell::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool mouse = type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
                     type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
  if (!mouse) return QWidget::eventFilter(watched, event);
  // A cell without a day takes no pointer input at all.
  if (!holdsDay_) return true;
  const bool onFrame = watched == frame1_;
  switch (type) {
    case QEvent::MouseMove:
      emit DayMouseMove();
      break;
    case QEvent::MouseButtonPress:
      afterDoubleClick_ = false;
      // A press on a label is a click at once; a press on the frame waits for its release, which
      // must fall inside the frame.
      if (!onFrame) emit DayClick();
      break;
    case QEvent::MouseButtonRelease: {
      const auto* mouseEvent = static_cast<QMouseEvent*>(event);
      // The release that ends a double click is no new click.
      if (onFrame && !afterDoubleClick_ &&
          frame1_->rect().contains(mouseEvent->position().toPoint())) {
        emit DayClick();
      }
      afterDoubleClick_ = false;
      break;
    }
    default:
      afterDoubleClick_ = true;
      emit DayDblClick();
      break;
  }
  // Mouse events are always consumed once a day is held.
  return true;
}

}  // namespace selenar
