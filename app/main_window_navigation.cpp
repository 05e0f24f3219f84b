// The top bar of the main window: the four pickers, the day arrows,
// "Сейчас", and the jumps of the phase links.
#include <QKeyEvent>
#include <QLabel>

#include "app/main_window.h"
#include "engine/calendar_range.h"
#include "engine/date_text.h"
#include "engine/time_zone.h"
#include "ui/accessible_parts.h"
#include "ui/art/artwork.h"
#include "ui/icon_link.h"
#include "ui/twips.h"

namespace selenar {

namespace {

// Both Now and RefreshNowTooltip read the clock through this, so the selected moment and the
// tooltip agree.
SerialDate LocalNow() { return UniversalToLocal(UniversalNow()); }

}  // namespace

// The window filters the pickers' events so that eventFilter can take plain Home for the "Сейчас"
// shortcut and move focus between the date pickers with the arrow keys; each picker's
// momentChanged goes to its own handler.
void MainWindow::BuildTopBar() {
  QWidget* bar = centralWidget();
  dayPicker_ = new MomentPicker(bar, "DTPicker1", "dd");
  dayPicker_->setGeometry(TwipsRect(630, 105, 660, 345));
  monthPicker_ = new MonthPicker(bar, "DTPicker2");
  monthPicker_->setGeometry(TwipsRect(1380, 105, 1530, 345));
  yearPicker_ = new MomentPicker(bar, "DTPicker3", "yyyy");
  yearPicker_->setGeometry(TwipsRect(3000, 105, 960, 345));
  timePicker_ = new MomentPicker(bar, "DTPicker4", "HH : mm");
  timePicker_->setGeometry(TwipsRect(4140, 105, 1170, 345));
  // Spin boxes show a number only: their names say what it is.
  dayPicker_->setAccessibleName("День");
  monthPicker_->setAccessibleName("Месяц");
  yearPicker_->setAccessibleName("Год");
  timePicker_->setAccessibleName("Время");
  for (QWidget* picker : {static_cast<QWidget*>(dayPicker_), static_cast<QWidget*>(monthPicker_),
                          static_cast<QWidget*>(yearPicker_), static_cast<QWidget*>(timePicker_)}) {
    // Without this filter, eventFilter never sees the pickers' keys.
    picker->installEventFilter(this);
  }
  connect(dayPicker_, &MomentPicker::momentChanged, this, &MainWindow::DayChanged);
  connect(monthPicker_, &MonthPicker::momentChanged, this, &MainWindow::MonthChanged);
  connect(yearPicker_, &MomentPicker::momentChanged, this, &MainWindow::YearChanged);
  connect(timePicker_, &MomentPicker::momentChanged, this, &MainWindow::TimeChanged);

  auto* previous = PictureLink(bar, "Image20", TwipsRect(165, 90, 360, 360),
                               art::DayArrow(false, Px(360)), "Предыдущий день");
  auto* next = PictureLink(bar, "Image21", TwipsRect(5445, 90, 360, 360),
                           art::DayArrow(true, Px(360)), "Следующий день");
  connect(previous, &LinkLabel::pressed, this, &MainWindow::PreviousDay);
  connect(next, &LinkLabel::pressed, this, &MainWindow::NextDay);

  // These are two thin grey vertical rules at 4035 and 5955 twips. They are hidden from
  // accessibility because they carry no content.
  for (const int x : {4035, 5955}) {
    auto* line = new QFrame(bar);
    line->setGeometry(TwipsRect(x, 120, 15, 315));
    line->setStyleSheet("background: #808080;");
    HideFromAccessibility(line);
  }

  nowLink_ = IconLink(bar, "Label17", {{6105, 150, 885, 270}, {6120, 165, 240, 240}, {6375, 180}},
                      art::NowIcon(Px(240)), "Сейчас", TopBarStyle("Image7", "Label16"));
  connect(nowLink_, &LinkLabel::pressed, this, &MainWindow::Now);
}

void MainWindow::DayChanged() { MarkSelectedDay(); }

// The day picker keeps its own year and takes the month picker's month, so a day in March 2024
// with June chosen moves to June 2024. The calendar is then redrawn and the values recomputed.
void MainWindow::MonthChanged() {
  const CalendarFields day = dayPicker_->Moment().Fields();
  dayPicker_->SetMoment(
      WithYearMonth(dayPicker_->Moment(), day.year, monthPicker_->Moment().Fields().month));
  ShowCalen();
  calculate();
}

// This mirrors MonthChanged: the year comes from the year picker and the month stays the day
// picker's own.
void MainWindow::YearChanged() {
  const CalendarFields day = dayPicker_->Moment().Fields();
  dayPicker_->SetMoment(
      WithYearMonth(dayPicker_->Moment(), yearPicker_->Moment().Fields().year, day.month));
  ShowCalen();
  calculate();
}

// The hour and minute come from the time picker; the date and the seconds stay the day picker's.
// The calendar is not redrawn because the day does not change.
void MainWindow::TimeChanged() {
  const CalendarFields day = dayPicker_->Moment().Fields();
  const CalendarFields time = timePicker_->Moment().Fields();
  dayPicker_->SetMoment(
      SerialDate::FromFields(day.year, day.month, day.day, time.hour, time.minute, day.second));
  calculate();
}

// The step starts from the day picker's moment. A target outside the selectable range leaves every
// picker unchanged. The time picker is not set here.
void MainWindow::MoveDays(int days) {
  const SerialDate target = dayPicker_->Moment().AddDays(days);
  if (!IsSelectableMoment(target)) return;  // the pickers cannot hold it
  dayPicker_->SetMoment(target);
  monthPicker_->SetMoment(target);
  yearPicker_->SetMoment(target);
  DayChanged();
}

void MainWindow::PreviousDay() { MoveDays(-1); }

void MainWindow::NextDay() { MoveDays(1); }

// LastDate is reset to 1 January 1800, as First does, before the calendar is shown for the new
// moment.
void MainWindow::Now() {
  NoBalon();
  SetTime(LocalNow());
  LastDate = SerialDate::FromFields(1800, 1, 1);
  ShowCalen();
  calculate();
}

// readyMarker is empty while the four pickers are set, and is "ok" again only after all of them
// hold the same moment.
void MainWindow::SetTime(SerialDate moment) {
  // A system clock outside the range selects the nearest end of it.
  moment = NearestSelectableMoment(moment);
  readyMarker.clear();
  dayPicker_->SetMoment(moment);
  monthPicker_->SetMoment(moment);
  yearPicker_->SetMoment(moment);
  timePicker_->SetMoment(moment);
  readyMarker = "ok";
}

// Unlike SetTime, this does not clamp. Text that fails to parse after DtCor, or that names a
// moment outside the range, is ignored.
void MainWindow::GotoDate(const QString& text) {
  const auto moment = ParseGeneralDateText(DtCor(text.toStdString()));
  if (!moment || !IsSelectableMoment(*moment)) return;
  dayPicker_->SetMoment(*moment);
  monthPicker_->SetMoment(*moment);
  yearPicker_->SetMoment(*moment);
  timePicker_->SetMoment(*moment);
  ShowCalen();
  DayChanged();
}

// The "(Home)" suffix names the shortcut that runs Now.
void MainWindow::RefreshNowTooltip() {
  nowLink_->setToolTip(QString::fromStdString(GeneralDateText(LocalNow())) + " (Home)");
}

// For a ShortcutOverride of plain Home the filter returns true, so the picker never claims the key
// and the Home shortcut runs Now.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (KeyLeftToShortcuts(event)) return true;
  if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  QWidget* target = nullptr;
  // Right and Left hop between the day, month and year pickers. For example, Right in the day
  // picker moves focus to the month picker. Other keys, and the time picker, get default handling.
  if (watched == dayPicker_ && key == Qt::Key_Right) target = monthPicker_;
  if (watched == monthPicker_ && key == Qt::Key_Right) target = yearPicker_;
  if (watched == monthPicker_ && key == Qt::Key_Left) target = dayPicker_;
  if (watched == yearPicker_ && key == Qt::Key_Left) target = monthPicker_;
  if (target == nullptr) return QMainWindow::eventFilter(watched, event);
  target->setFocus();
  return true;
}

}  // namespace selenar
