// The calendar page's part of the main window: filling the month, marking
// the selected day, the cell events, the month arrows and the notes.
#include "app/main_window.h"
#include "engine/calendar_range.h"
#include "engine/time_zone.h"

namespace selenar {

// The calendar gets the notes store, the shared highlight frames and colours from the scheme the
// window was built in; the notes editor's colours are kept for EditNote.
void MainWindow::BuildCalendar(const SchemeColours& scheme) {
  calendar_ = new CalendarPage(tabs_->Page(PageTabs::kCalendar), notes_, highlights_,
                               {scheme.base, scheme.tab, scheme.border, scheme.page, scheme.hover,
                                palette().color(QPalette::WindowText)});
  editorColours_ = {scheme.page, scheme.border, scheme.hover, scheme.hoverBorder};

  // Any tab switch closes the balloon, and showing the calendar tab refills the month.
  connect(tabs_, &PageTabs::switching, this, &MainWindow::NoBalon);
  connect(tabs_, &PageTabs::calendarShown, this, &MainWindow::ShowCalen);
  connect(calendar_, &CalendarPage::cellClicked, this, &MainWindow::DayClick);
  connect(calendar_, &CalendarPage::cellDoubleClicked, this, &MainWindow::EditNote);
  connect(calendar_, &CalendarPage::cellHovered, this, &MainWindow::DayMouseMove);
  connect(calendar_, &CalendarPage::editRequested, this, &MainWindow::EditNote);
  connect(calendar_, &CalendarPage::deleteRequested, this, &MainWindow::DeleteNote);
  connect(calendar_, &CalendarPage::printRequested, this, [this] {
    NoBalon();
    calendar_->PrintMonth(this, SelectedMoment());
  });
  connect(calendar_, &CalendarPage::monthStepRequested, this, &MainWindow::StepMonth);
  connect(calendar_, &CalendarPage::dayStepRequested, this, &MainWindow::MoveDays);
}

void MainWindow::ShowCalen() {
  // This does nothing while the pickers disagree; otherwise the grid is filled from the selected
  // moment, the present local moment and the Moon options.
  if (readyMarker != "ok") return;
  calendar_->Fill(SelectedMoment(), UniversalToLocal(UniversalNow()), ChosenMoonOptions());
  MarkSelectedDay();
}

void MainWindow::MarkSelectedDay() {
  // The day is computed only when the calendar reports true for the selected day, and BalloonState
  // 200 lets the reminder open again.
  if (!calendar_->MarkSelectedDay(SelectedMoment().Fields().day)) return;
  BalloonState = 200;
  calculate();
}

void MainWindow::DayClick(int cell) {
  NoBalon();
  calendar_->SelectCell(cell);
  // The day picker keeps the selected year, month and time and takes only the clicked cell's day;
  // while the pickers disagree, the cell is only selected.
  if (readyMarker == "ok") {
    const CalendarFields f = SelectedMoment().Fields();
    const int day = calendar_->Cell(cell)->GetDay();
    dayPicker_->SetMoment(SerialDate::FromFields(f.year, f.month, day, f.hour, f.minute, f.second));
  }
  calculate();
}

void MainWindow::StepMonth(int step) {
  const SerialDate selected = SelectedMoment();
  const CalendarFields f = selected.Fields();
  int year = f.year, month = f.month + step;
  // The month wraps across the year: a step of 1 from December 2023 gives January 2024, and any
  // result outside kFirstYear to kLastYear is ignored.
  if (month > 12) month = 1, ++year;
  if (month < 1) month = 12, --year;
  if (year < kFirstYear || year > kLastYear) return;
  // The pickers' handlers compute nothing while they disagree.
  readyMarker.clear();
  // Month, year and day each receive the same target; readyMarker comes back before the single
  // ShowCalen at the end.
  const SerialDate target = WithYearMonth(selected, year, month);
  monthPicker_->SetMoment(target);
  yearPicker_->SetMoment(target);
  dayPicker_->SetMoment(target);
  readyMarker = "ok";
  ShowCalen();
}

void MainWindow::EditNote() {
  // The month is refilled only when the editor returns true, so the marks follow the changed note.
  if (calendar_->EditNote(this, SelectedMoment(), editorColours_)) ShowCalen();
}

void MainWindow::KeepNoteDraft() { calendar_->KeepOpenEditorDraft(); }

void MainWindow::DeleteNote() {
  // Deleting works the same way: the grid is refilled only on a true return.
  if (calendar_->DeleteNote(this, SelectedMoment())) ShowCalen();
}

}  // namespace selenar
