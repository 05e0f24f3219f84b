#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QObject>
#include <array>
#include <vector>

#include "calendar/day_cell.h"
#include "calendar/notes_editor.h"
#include "calendar/notes_store.h"
#include "engine/day_values.h"
#include "engine/month_layout.h"
#include "engine/serial_date.h"
#include "ui/gradient_bar.h"
#include "ui/highlight_frames.h"
#include "ui/link_label.h"

namespace selenar {

// The colours the calendar page is drawn in, derived from the scheme colour.
struct CalendarColours {
  QColor base;    // the header bars' gradient
  QColor tab;     // the legend area and the tasks column
  QColor border;  // the boxes around the grid, the legend and the tasks
  QColor page;    // the page under the weekday headers and the hint
  QColor hover;   // the highlight frames behind the commands
  QColor text;    // the system's text colour, kept wherever it reads
};

// The calendar page (Picture4(1)): the month bar with its arrows, the 42 day
// cells with the weekday headers, the two note commands, the legend, and the
// place of the date search. It shows what it is handed; the main window owns
// the selected moment and says when to refill.
class CalendarPage : public QObject {
  Q_OBJECT

 public:
  CalendarPage(QWidget* page, NotesStore& notes, HighlightFrames* highlights,
               const CalendarColours& colours);

  // The colour scheme: the header bars' gradient, the boxes, the legend area.
  void SetColours(const CalendarColours& colours);

  // Refills every cell for the month of the selected moment: day numbers,
  // notes, lunar days and signs at 00:30 and 23:30 in the chosen Moon model,
  // and today's colour. A cell's tooltip gives its date's moonrise and
  // moonset at the model's place.
  void Fill(SerialDate selected, SerialDate today, const MoonOptions& options = {});
  // Selects the cell of the day and enables the delete command as the day
  // has a note; false while no month is shown.
  bool MarkSelectedDay(int day);
  // A clicked cell becomes the only selected one.
  void SelectCell(int index);

  // Opens the notes editor for the date; true when the user stored a change.
  bool EditNote(QWidget* window, SerialDate selected, const NotesEditorColours& colours);
  // Keeps the text of an open notes editor as a draft (the program is told
  // to end).
  void KeepOpenEditorDraft();
  // Asks, then deletes the date's note; true when the user confirmed.
  bool DeleteNote(QWidget* window, SerialDate selected);
  // The print dialog for the month of the selected moment, printed in the
  // model of the last fill; true when a page was printed.
  bool PrintMonth(QWidget* window, SerialDate selected);

  // The cell that holds day 1 of the shown month, -1 during a fill.
  int FirstDayCell = 0;

  DayCell* Cell(int index) const { return cells_[std::size_t(index)]; }
  QLabel* MonthCaption() const { return label32_; }
  QWidget* Grid() const { return frame3_; }
  LinkLabel* EditLink() const { return label58_; }
  LinkLabel* DeleteLink() const { return label67_; }
  LinkLabel* PrintLink() const { return printLink_; }
  LinkLabel* PreviousMonthArrow() const { return image14_; }
  LinkLabel* NextMonthArrow() const { return image13_; }

 signals:
  void cellClicked(int index);
  void cellDoubleClicked(int index);
  void cellHovered(int index);
  void editRequested();
  void deleteRequested();
  void printRequested();
  // -1 for the previous month, +1 for the next.
  void monthStepRequested(int step);
  // The arrow keys on the grid: days to move the selected moment by.
  void dayStepRequested(int days);

 protected:
  // The keys of the focused day cell: arrows move the selected day, Enter
  // edits its note, Delete asks to delete it. A cell's tooltip gives its
  // date's moonrise and moonset.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMonthBar(QWidget* page);
  void BuildGrid(QWidget* page);
  void BuildTasks(QWidget* page);
  void BuildLegend(QWidget* page);
  // Only the selected cell is a Tab stop; the focus follows the selection
  // while it is in the grid.
  void FocusSelectedCell(DayCell* selected);
  // The cell's date's moonrise and moonset as its tooltip.
  bool ShowRiseSetTip(DayCell* cell, QEvent* event);

  NotesStore& notes_;
  HighlightFrames* highlights_;
  FormDesc* openEditor_ = nullptr;  // while the notes editor is open
  SerialDate shownMonth_;           // day 1 of the month of the last fill
  MoonOptions options_;             // the Moon model of the last fill
  bool gridHadFocus_ = false;       // across a refill, which hides the grid
  std::array<DayCell*, kMonthCells> cells_{};
  std::vector<GradientBar*> bars_;
  QFrame* shape7_ = nullptr;  // around the month bar and the grid
  QFrame* shape3_ = nullptr;  // the tasks column
  QFrame* shape8_ = nullptr;  // around the legend
  std::array<QLabel*, 7> weekdays_{};
  std::vector<QLabel*> barCaptions_;  // over the gradient
  QLabel* hint_ = nullptr;
  QWidget* legend_ = nullptr;
  QWidget* frame3_ = nullptr;
  QLabel* label32_ = nullptr;
  LinkLabel* image13_ = nullptr;
  LinkLabel* image14_ = nullptr;
  LinkLabel* label58_ = nullptr;
  LinkLabel* label67_ = nullptr;
  LinkLabel* printLink_ = nullptr;
};

}  // namespace selenar
