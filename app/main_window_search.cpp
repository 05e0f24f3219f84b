// The date search on the calendar page: the block reads the day picker's
// moment, and its go-to moves the pickers.
#include "app/main_window.h"
#include "engine/calendar_range.h"

namespace selenar {

void MainWindow::BuildSearch(const SchemeColours& scheme) {
  search_ = new DateSearchBlock(tabs_->Page(PageTabs::kCalendar), highlights_,
                                [this] { return SelectedMoment(); });
  connect(search_, &DateSearchBlock::goToRequested, this, &MainWindow::GoToFoundDate);
  search_->SetColours(scheme.tab, scheme.hover, palette().color(QPalette::WindowText));
}

void MainWindow::GoToFoundDate(SerialDate moment) {
  if (!IsSelectableMoment(moment)) return;
  // The year and month handlers copy their part into the day picker while
  // the pickers disagree; nothing is computed until all three agree.
  Busy = true;
  yearPicker_->SetMoment(moment);
  monthPicker_->SetMoment(moment);
  dayPicker_->SetMoment(moment);
  Busy = false;
  ShowCalen();
  DayChanged();
}

}  // namespace selenar
