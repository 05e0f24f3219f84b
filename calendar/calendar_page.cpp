/*
 * Builds the calendar page on a given page widget: a bordered month area with a gradient bar, the
 * month caption and arrow links; a grid of weekday headers and day cells; a task column with note
 * and print links; and the sign legend. Fill lays out one month, samples lunar days and signs for
 * all its days in one batch, and reads each day's note into its cell. User actions only emit
 * signals; the owner answers with MarkSelectedDay or SelectCell. Fill stores shownMonth_ and
 * options_, and the rise-and-set tooltip and PrintMonth later read them. gridHadFocus_ carries
 * keyboard focus across the grid's hide and show.
 */
#include "calendar/calendar_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolTip>
#include <tuple>

#include "calendar/etched_frame.h"
#include "calendar/month_print.h"
#include "calendar/sign_legend.h"
#include "engine/date_text.h"
#include "engine/lunar_day.h"
#include "engine/model_sample.h"
#include "engine/place_day_text.h"
#include "engine/word_tables.h"
#include "ui/accessible_parts.h"
#include "ui/art/artwork.h"
#include "ui/colour_scheme.h"
#include "ui/contrast.h"
#include "ui/gradient_bar.h"
#include "ui/icon_link.h"
#include "ui/shadowed_text.h"
#include "ui/twips.h"

namespace selenar {

namespace {

// A captioned frame's top line lies this far below its top edge.
constexpr int kCaptionGap = 105;
// The print command's row, under the two note commands.
constexpr int kPrintTop = 1290;

// A plain drawn border. It is given in twips, lets the mouse through to what lies beneath, and is
// kept out of the accessibility tree.
QFrame* Box(QWidget* page, const QString& name, QRect twips) {
  auto* box = new QFrame(page);
  box->setObjectName(name);
  box->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
  box->setAttribute(Qt::WA_TransparentForMouseEvents);
  HideFromAccessibility(box);
  return box;
}

// The selector names the box by object name, so its child widgets do not inherit the border. An
// invalid fill, such as the {} that SetColours passes for Shape7 and Shape8, leaves the inside
// transparent.
void PaintBox(QFrame* box, const QColor& border, const QColor& fill) {
  box->setStyleSheet(
      QString("#%1 { border: 1px solid %2; background: %3; }")
          .arg(box->objectName(), border.name(), fill.isValid() ? fill.name() : "transparent"));
}

QLabel* Text(QWidget* parent, const QString& name, QRect geometry, const QString& text,
             const QFont& font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setFont(font);
  label->setAlignment(alignment);
  return label;
}

// The length is passed explicitly, so a string_view that does not end in a null still converts
// whole.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// What a screen reader says of a day: "12 декабря 2026, лунные дни 3 и 4,
// Козерог, есть заметка".
QString CellName(SerialDate date, const DateSample& sample, bool today, bool note) {
  QString name = FromUtf8(LongDateText(date));
  if (today) name += ", сегодня";
  // For lunar days 3 and 4 the name reads "лунные дни 3 и 4". If only one is positive, or both are
  // equal, a single day is named. If both are zero, nothing is added.
  const int first = sample.firstLunarDay, second = sample.secondLunarDay;
  if (first > 0 && second > 0 && second != first) {
    name += QString(", лунные дни %1 и %2").arg(first).arg(second);
  } else if (first > 0 || second > 0) {
    name += QString(", лунный день %1").arg(first > 0 ? first : second);
  }
  // A second sign is added only when it differs from the first, so a day within one sign names it
  // once.
  if (sample.firstSign > 0) name += ", " + FromUtf8(SignName(sample.firstSign));
  if (sample.secondSign > 0 && sample.secondSign != sample.firstSign) {
    name += " и " + FromUtf8(SignName(sample.secondSign));
  }
  if (note) name += ", есть заметка";
  return name;
}

}  // namespace

// Every Build step must run before SetColours, which paints shape3_, shape8_, the bars, the
// captions and the links those steps create. Shape7 is created first, so it stacks beneath
// everything after it.
CalendarPage::CalendarPage(QWidget* page, NotesStore& notes, HighlightFrames* highlights,
                           const CalendarColours& colours)
    : QObject(page), notes_(notes), highlights_(highlights) {
  shape7_ = Box(page, "Shape7", {90, 135, 5760, 4725});
  BuildMonthBar(page);
  BuildGrid(page);
  BuildTasks(page);
  BuildLegend(page);
  SetColours(colours);
}

// One gradient strip is drawn and shared by all three bars. Each caption is checked against the
// strip colours actually under it, not against a single base colour.
void CalendarPage::SetColours(const CalendarColours& colours) {
  const QImage strip = DrawGrad(colours.base);
  for (GradientBar* bar : bars_) bar->SetStrip(strip);
  PaintBox(shape7_, colours.border, {});
  PaintBox(shape3_, colours.border, colours.tab);
  PaintBox(shape8_, colours.border, {});
  QPalette palette = legend_->palette();
  palette.setColor(QPalette::Window, colours.tab);
  palette.setColor(QPalette::WindowText, ReadableText(colours.text, {colours.tab}));
  legend_->setPalette(palette);

  // Every text keeps its colour where it reads, and a readable one where not.
  for (QLabel* caption : barCaptions_) {
    SetReadableTextOrPlate(caption, colours.text,
                           StripColoursUnder(strip, caption->parentWidget(), caption));
  }
  // The headers start on Monday, so columns 5 and 6 are Saturday and Sunday.
  for (int column = 0; column < 7; ++column) {
    // Saturday black and Sunday red, as on a wall calendar.
    const QColor preferred = column == 5   ? QColor(0, 0, 0)
                             : column == 6 ? QColor(192, 0, 0)
                                           : colours.text;
    SetReadableText(weekdays_[std::size_t(column)], preferred, {colours.page});
  }
  SetReadableText(hint_, colours.text, {colours.page});
  // Each link gets two inks: one readable on the tab colour and one readable on the hover colour.
  for (LinkLabel* link : {label58_, label67_, printLink_}) {
    link->SetInks(ReadableText(colours.text, {colours.tab}),
                  ReadableText(colours.text, {colours.hover}));
  }
}

void CalendarPage::BuildMonthBar(QWidget* page) {
  auto* bar = new GradientBar(page);
  bar->setObjectName("Picture5");
  bars_.push_back(bar);
  bar->setGeometry(TwipsRect(225, 285, 5475, 525));
  label32_ = Text(bar, "Label32", TwipsRect(1440, 150, 2610, 270), "Месяц", PanelFont(9.75, true),
                  Qt::AlignCenter);
  barCaptions_.push_back(label32_);
  // Both arrows join highlight group 2. The previous arrow requests a step of -1 month and the
  // next arrow a step of +1.
  auto arrow = [&](const char* name, int x, bool next, const char* tip) {
    auto* button =
        PictureLink(bar, name, TwipsRect(x, 105, 360, 360), art::DayArrow(next, Px(360)), tip);
    highlights_->Serve(button, 2);
    connect(button, &LinkLabel::pressed, this,
            [this, next] { emit monthStepRequested(next ? 1 : -1); });
    return button;
  };
  image14_ = arrow("Image14", 675, false, "Предыдущий месяц");
  image13_ = arrow("Image13", 4410, true, "Следующий месяц");
  highlights_->HideOver(bar);
  highlights_->HideOver(label32_);
}

// The grid stays hidden until the first Fill shows it.
void CalendarPage::BuildGrid(QWidget* page) {
  frame3_ = new QWidget(page);
  frame3_->setObjectName("Frame3");
  frame3_->setGeometry(TwipsRect(135, 780, 5655, 4065));
  frame3_->hide();

  const char* names[7] = {"ПН", "ВТ", "СР", "ЧТ", "ПТ", "СБ", "ВС"};
  for (int column = 0; column < 7; ++column) {
    auto* header = new EtchedFrame(frame3_, Px(kCaptionGap));
    header->setObjectName(QString("Frame2_%1").arg(column));
    header->setGeometry(TwipsRect(90 + 780 * column, 0, 810, 405));
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, Qt::transparent);
    header->setPalette(palette);
    auto* label =
        Text(header, QString("Label_day_%1").arg(column),
             QRect(0, Px(kCaptionGap), header->width(), header->height() - Px(kCaptionGap)),
             names[column], PanelFont(8.25), Qt::AlignCenter);
    weekdays_[std::size_t(column)] = label;
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    highlights_->HideOver(header);
  }

  // Cell i sits at column i % 7 and row i / 7. For example, i = 15 is column 1, row 2, at 870,
  // 1515 twips. Cells are spaced 780 twips apart but are 795 wide, so neighbours overlap by 15
  // twips and share one frame line.
  for (int i = 0; i < kMonthCells; ++i) {
    const int column = i % 7, row = i / 7;
    auto* cell = new DayCell(frame3_);
    cell->setObjectName(QString("Day1_%1").arg(i));
    // The last column and row show their frame's right and bottom lines.
    cell->setGeometry(TwipsRect(90 + 780 * column, 375 + 570 * row, column == 6 ? 810 : 795,
                                row == 5 ? 600 : 585));
    // Only the cell index is emitted. The owner turns it into a date, using FirstDayCell to find
    // where day 1 sits.
    connect(cell, &DayCell::DayClick, this, [this, i] { emit cellClicked(i); });
    connect(cell, &DayCell::DayDblClick, this, [this, i] { emit cellDoubleClicked(i); });
    connect(cell, &DayCell::DayMouseMove, this, [this, i] { emit cellHovered(i); });
    // No cell takes focus until FocusSelectedCell gives Tab focus to the selected one. Tab then
    // lands on exactly one cell, and the arrow keys move the selection from there.
    cell->setFocusPolicy(Qt::NoFocus);
    ShowAsOneObject(cell, QAccessible::Cell);
    // The filter serves both the rise-and-set tooltip and the keyboard keys.
    cell->installEventFilter(this);
    cells_[std::size_t(i)] = cell;
  }

  auto* hint = hint_ = Text(frame3_, "Label65", TwipsRect(105, 3825, 5445, 210),
                            "Для добавления / изменения заметки дважды щелкните по дню",
                            PanelFont(8.25), Qt::AlignLeft | Qt::AlignTop);
  // DejaVu Sans runs wider than the original face: the hint takes the room
  // it needs up to the grid's width, and a smaller size beyond that.
  QFont font = hint->font();
  // The font shrinks in 0.25-point steps until the hint fits between its left edge and the grid's
  // right edge, stopping at 6 points even if the text still does not fit.
  while (hint->fontMetrics().horizontalAdvance(hint->text()) > frame3_->width() - hint->x() &&
         font.pointSizeF() > 6) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
    hint->setFont(font);
  }
  hint->resize(frame3_->width() - hint->x(), hint->fontMetrics().height());
}

void CalendarPage::BuildTasks(QWidget* page) {
  shape3_ = Box(page, "Shape3", {5940, 135, 2460, 4725});
  // Both task bars share one geometry except for their top edge and caption.
  for (const auto& [name, top, caption] : {std::tuple{"Picture8", 150, "Задачи календаря"},
                                           std::tuple{"Picture9", 1590, "Поиск даты"}}) {
    auto* bar = new GradientBar(page);
    bar->setObjectName(name);
    bars_.push_back(bar);
    bar->setGeometry(TwipsRect(5955, top, 2430, 390));
    barCaptions_.push_back(Text(bar, QString(name) + "_caption", bar->rect(), caption,
                                PanelFont(8.25, true), Qt::AlignCenter));
  }

  // The column's right edge is Shape3's right edge less 45 twips. Each caption font is fitted to
  // the width from its link's left edge to that edge.
  const int columnRight = Px(5940 + 2460 - 45);
  label58_ = IconLink(page, "Label58",
                      {QRect(6060, 600, 2175, 345), QRect(6075, 615, 240, 240), {6375, 600}},
                      art::NoteEditIcon(Px(240)), "Добавить или изменить заметку",
                      CaptionFont(PanelFont(8.25), "Label66", columnRight - Px(6060)));
  label67_ = IconLink(page, "Label67",
                      {QRect(6045, 990, 1695, 255), QRect(6060, 990, 240, 240), {6360, 1005}},
                      art::NoteDeleteIcon(Px(240)), "Удалить заметку",
                      CaptionFont(PanelFont(8.25), "Label68", columnRight - Px(6045)));
  // The delete command stays disabled until a selected cell with a note enables it.
  label67_->setEnabled(false);
  printLink_ = IconLink(
      page, "PrintMonth",
      {QRect(6045, kPrintTop, 1695, 255), QRect(6060, kPrintTop, 240, 240), {6360, kPrintTop + 15}},
      art::PrintIcon(Px(240)), "Печать месяца…",
      CaptionFont(PanelFont(8.25), "PrintMonth_caption", columnRight - Px(6045)));
  highlights_->Serve(label58_, 3);
  highlights_->Serve(label67_, 3);
  highlights_->Serve(printLink_, 3);
  connect(label58_, &LinkLabel::clicked, this, &CalendarPage::editRequested);
  connect(label67_, &LinkLabel::clicked, this, &CalendarPage::deleteRequested);
  connect(printLink_, &LinkLabel::clicked, this, &CalendarPage::printRequested);
}

void CalendarPage::BuildLegend(QWidget* page) {
  shape8_ = Box(page, "Shape8", {90, 4980, 8325, 1800});
  legend_ = new SignLegend(page);
  legend_->setGeometry(TwipsRect(105, 4995, 8295, 1770));
}

// The grid is hidden while every cell is rewritten and shown again at the end. Cells outside the
// month receive a day number below 1.
void CalendarPage::Fill(SerialDate selected, SerialDate today, const MoonOptions& options) {
  const CalendarFields shown = selected.Fields();
  const MonthLayout layout = LayoutOfMonth(shown.year, shown.month);
  shownMonth_ = SerialDate::FromFields(shown.year, shown.month, 1);
  options_ = options;
  // While this is -1, MarkSelectedDay refuses to select anything.
  FirstDayCell = -1;
  // Hiding the grid would send the focus away; it comes back to the new
  // selected cell.
  gridHadFocus_ = gridHadFocus_ || frame3_->isAncestorOf(QApplication::focusWidget());
  label32_->setText(FromUtf8(MonthName(shown.month)) + " " + QString::number(shown.year));
  FitPlate(label32_, label32_->autoFillBackground());
  frame3_->hide();
  std::vector<SerialDate> dates;
  for (int day = 1; day <= layout.daysInMonth; ++day) dates.push_back(shownMonth_.AddDays(day - 1));
  // samples[day - 1] holds the sample for the given day of the month.
  const std::vector<DateSample> samples = DateSamplesIn(dates, options);
  for (int i = 0; i < kMonthCells; ++i) {
    DayCell* cell = cells_[std::size_t(i)];
    const int day = layout.DayOfCell(i);
    // Blank cells are clamped to day 1, but both their note and their sample are skipped because
    // day is below 1.
    const SerialDate date = shownMonth_.AddDays(std::max(day, 1) - 1);
    cell->SetDay(day);
    const QString note = day > 0 ? notes_.ReadNote(date) : QString();
    cell->Tag = note;
    cell->SetDesc(note);
    const DateSample sample = day > 0 ? samples[std::size_t(day - 1)] : DateSample{};
    cell->SetMoonDay(sample.firstLunarDay);
    cell->SetZodiac(ZodiacSymbolCode(sample.firstSign));
    cell->SetMoonDay2(sample.secondLunarDay);
    cell->SetZodiac2(ZodiacSymbolCode(sample.secondSign));
    cell->SetDeSelect();
    HideFromAccessibility(cell, day < 1);
    if (day < 1) {
      // Blank cells lose their accessible name and stay hidden from accessibility, so screen
      // readers skip them.
      cell->SheudExist(" ");
      cell->setAccessibleName({});
      continue;
    }
    const bool isToday = IsSameDate(date, today);
    if (isToday) cell->SetToday();
    cell->setAccessibleName(CellName(date, sample, isToday, !note.isEmpty()));
  }
  FirstDayCell = layout.FirstDayCell();
  frame3_->show();
}

// The index is FirstDayCell + day - 1. For example, with day 1 in cell 2, day 15 is cell 16. Every
// cell is deselected first, so a false return (before Fill, or for a day outside the grid) leaves
// no selection at all.
bool CalendarPage::MarkSelectedDay(int day) {
  for (DayCell* cell : cells_) cell->SetDeSelect();
  const int index = FirstDayCell + day - 1;
  if (FirstDayCell < 0 || index < 0 || index >= kMonthCells) return false;
  cells_[std::size_t(index)]->SetSelect();
  label67_->setEnabled(cells_[std::size_t(index)]->IsMarked());
  FocusSelectedCell(cells_[std::size_t(index)]);
  return true;
}

// Focus follows the selection only if the grid held focus, now or before Fill hid it. The
// remembered flag is cleared after one use.
void CalendarPage::FocusSelectedCell(DayCell* selected) {
  const bool focused = gridHadFocus_ || frame3_->isAncestorOf(QApplication::focusWidget());
  gridHadFocus_ = false;
  for (DayCell* cell : cells_) cell->setFocusPolicy(cell == selected ? Qt::TabFocus : Qt::NoFocus);
  if (focused && frame3_->isVisible()) selected->setFocus(Qt::OtherFocusReason);
}

bool CalendarPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    if (auto* cell = qobject_cast<DayCell*>(watched)) return ShowRiseSetTip(cell, event);
  }
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* press = static_cast<QKeyEvent*>(event);
  // Keys with any modifier except the keypad one pass through, so keypad arrows still step but
  // Shift or Ctrl combinations do not.
  if ((press->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  switch (press->key()) {
    case Qt::Key_Left:
      emit dayStepRequested(-1);
      return true;
    case Qt::Key_Right:
      emit dayStepRequested(1);
      return true;
    case Qt::Key_Up:
      emit dayStepRequested(-7);
      return true;
    case Qt::Key_Down:
      emit dayStepRequested(7);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit editRequested();
      return true;
    // Delete is consumed even when nothing can be deleted, so it never reaches another handler.
    case Qt::Key_Delete:
      // As the command: only a day with a note has one to delete.
      if (label67_->isEnabled()) emit deleteRequested();
      return true;
    default:
      return false;
  }
}

bool CalendarPage::ShowRiseSetTip(DayCell* cell, QEvent* event) {
  // Worked out on demand: a month of rises and sets would slow every fill.
  const int day = cell->GetDay();
  // Blank cells swallow the tooltip event and show nothing.
  if (day < 1) return true;
  const SerialDate date = shownMonth_.AddDays(day - 1);
  const QString tip = FromUtf8(RiseSetText(date, options_.place));
  QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, cell);
  return true;
}

// Unlike MarkSelectedDay, this takes a cell index rather than a day of the month. It sets the
// delete command from the chosen cell's mark before moving focus to it.
void CalendarPage::SelectCell(int index) {
  DayCell* chosen = cells_[std::size_t(index)];
  label67_->setEnabled(chosen->IsMarked());
  for (DayCell* cell : cells_) {
    if (cell != chosen) cell->SetDeSelect();
  }
  chosen->SetSelect();
  FocusSelectedCell(chosen);
}

// The editor lives on the stack, and openEditor_ points to it only while exec runs.
// KeepOpenEditorDraft therefore does nothing once the dialog has closed. Returns true only when
// the editor is accepted.
bool CalendarPage::EditNote(QWidget* window, SerialDate selected,
                            const NotesEditorColours& colours) {
  FormDesc editor(window, notes_, selected, colours);
  openEditor_ = &editor;
  editor.OfferDraft();
  const bool stored = editor.exec() == QDialog::Accepted;
  openEditor_ = nullptr;
  return stored;
}

void CalendarPage::KeepOpenEditorDraft() {
  if (openEditor_) openEditor_->KeepDraft();
}

// Returns true only when the user confirms with Yes, whether or not a note was still there to
// remove.
bool CalendarPage::DeleteNote(QWidget* window, SerialDate selected) {
  QMessageBox question(QMessageBox::Warning, "Selenar", DeleteQuestion(selected),
                       QMessageBox::Yes | QMessageBox::No, window);
  question.button(QMessageBox::Yes)->setText("Да");
  question.button(QMessageBox::No)->setText("Нет");
  // Enter must not destroy a note.
  question.setDefaultButton(QMessageBox::No);
  if (question.exec() != QMessageBox::Yes) return false;
  notes_.DeleteNote(selected);  // a note removed meanwhile is no error
  return true;
}

// Prints the month of the given date with the options from the last Fill. Cancelling the dialog
// returns false; otherwise the result of MonthPrint's Paint is returned.
bool CalendarPage::PrintMonth(QWidget* window, SerialDate selected) {
  const CalendarFields shown = selected.Fields();
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(MonthPrint::PageLayout());
  printer.setDocName(FromUtf8(MonthName(shown.month)) + " " + QString::number(shown.year));
  QPrintDialog dialog(&printer, window);
  dialog.setWindowTitle("Печать месяца");
  if (dialog.exec() != QDialog::Accepted) return false;
  return MonthPrint(notes_, SystemZone(), options_).Paint(&printer, shown.year, shown.month);
}

}  // namespace selenar
