// The main window's keys: every command of the top bar, the page tabs and
// the month arrows has a shortcut, named in the tooltip of its control.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <vector>

#include "app/main_window.h"

namespace selenar {

namespace {

// The control's tooltip (or `caption` when it has none) with the keys after it.
void NameKeys(QWidget* control, const QString& caption, const QString& keys) {
  const QString tip = control->toolTip().isEmpty() ? caption : control->toolTip();
  control->setToolTip(tip + " (" + keys + ")");
}

}  // namespace

void MainWindow::BuildShortcuts() {
  const auto key = [this](QKeySequence sequence, auto handler) {
    new QShortcut(sequence, this, handler);
  };
  key(Qt::ALT | Qt::Key_Left, [this] { PreviousDay(); });
  key(Qt::ALT | Qt::Key_Right, [this] { NextDay(); });
  key(Qt::CTRL | Qt::Key_PageUp, [this] { StepMonth(-1); });
  key(Qt::CTRL | Qt::Key_PageDown, [this] { StepMonth(1); });
  key(Qt::Key_Home, [this] { Now(); });
  key(Qt::CTRL | Qt::Key_1, [this] { tabs_->SwitchPage(PageTabs::kDescription); });
  key(Qt::CTRL | Qt::Key_2, [this] { tabs_->SwitchPage(PageTabs::kCalendar); });
  key(Qt::CTRL | Qt::Key_3, [this] { ShowAbout(); });
  key(Qt::Key_F1, [this] { ShowAbout(); });
  key(Qt::Key_F10, [this] { ShowOptionsMenu(); });
  key(Qt::CTRL | Qt::Key_Q, [this] { ExitAndQuit(); });
  key(Qt::Key_Escape, [this] { NoBalon(); });

  QWidget* bar = centralWidget();
  NameKeys(bar->findChild<QWidget*>("Image20"), {}, "Alt+←");
  NameKeys(bar->findChild<QWidget*>("Image21"), {}, "Alt+→");
  NameKeys(calendar_->PreviousMonthArrow(), {}, "Ctrl+PgUp");
  NameKeys(calendar_->NextMonthArrow(), {}, "Ctrl+PgDown");
  NameKeys(tabs_->ClickArea(PageTabs::kDescription), "Описание", "Ctrl+1");
  NameKeys(tabs_->ClickArea(PageTabs::kCalendar), "Календарь", "Ctrl+2");
  NameKeys(bar->findChild<QWidget*>("Label20"), "Настройки", "F10");
  NameKeys(bar->findChild<QWidget*>("Label18"), "О программе", "F1, Ctrl+3");
  // The tooltip of "Сейчас" is the present moment, renewed every second.
}

void MainWindow::BuildTabOrder() {
  // As the eye reads: the top bar left to right, the page tabs, each page's
  // controls top to bottom (hidden pages are passed over), then the phase
  // links of the panel.
  QWidget* bar = centralWidget();
  std::vector<QWidget*> chain = {bar->findChild<QWidget*>("Image20"),
                                 dayPicker_,
                                 monthPicker_,
                                 yearPicker_,
                                 timePicker_,
                                 bar->findChild<QWidget*>("Image21"),
                                 nowLink_,
                                 bar->findChild<QWidget*>("Label20"),
                                 bar->findChild<QWidget*>("Label18"),
                                 tabs_->ClickArea(PageTabs::kDescription),
                                 tabs_->ClickArea(PageTabs::kCalendar),
                                 description_->previousTopicArrow,
                                 description_->Combo7,
                                 description_->nextTopicArrow,
                                 description_->WebBrowser1,
                                 calendar_->PreviousMonthArrow(),
                                 calendar_->NextMonthArrow()};
  for (int i = 0; i < kMonthCells; ++i) chain.push_back(calendar_->Cell(i));
  for (QWidget* control : std::initializer_list<QWidget*>{
           calendar_->EditLink(), calendar_->DeleteLink(), calendar_->PrintLink(),
           search_->ModeList(), search_->DayList(), search_->LastDayList(), search_->SignList(),
           search_->StartStopLink(), search_->Results(), search_->GoToIcon(), aboutView_,
           tabs_->Page(PageTabs::kAbout)->findChild<QWidget*>("Command2")}) {
    chain.push_back(control);
  }
  for (LinkLabel* link : panel_->PhaseLinks()) chain.push_back(link);
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void MainWindow::ExitAndQuit() {
  ExitMe();
  QCoreApplication::quit();
}

bool MainWindow::KeyLeftToShortcuts(QEvent* event) {
  // The pickers would take Home as a cursor key; "Сейчас" is worth more.
  if (event->type() != QEvent::ShortcutOverride) return false;
  const auto* press = static_cast<QKeyEvent*>(event);
  return press->key() == Qt::Key_Home && press->modifiers() == Qt::NoModifier;
}

}  // namespace selenar
