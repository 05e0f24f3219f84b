#pragma once

#include <QPalette>

#include "calendar/calendar_page.h"

// The cell of the shown month drawn as selected, or null.
inline selenar::DayCell* SelectedCell(const selenar::CalendarPage* page) {
  for (int i = 0; i < selenar::kMonthCells; ++i) {
    selenar::DayCell* cell = page->Cell(i);
    if (cell->HoldsDay() && cell->GetBackColor() == cell->palette().color(QPalette::Highlight)) {
      return cell;
    }
  }
  return nullptr;
}
