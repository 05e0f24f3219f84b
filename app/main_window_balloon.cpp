// The note balloon: the reminder after each computation, the preview over
// the marked days of the month grid, and closing it.
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "app/main_window.h"
#include "calendar/shape_form.h"
#include "ui/art/artwork.h"
#include "ui/twips.h"

namespace selenar {

namespace {

constexpr int kBalloonAlpha = 220;
// The reminder's place from the client area's corner, and the preview's from
// the hovered cell's place in the grid; twips.
constexpr int kReminderLeft = 400, kReminderTop = 500;
constexpr int kPreviewLeft = 2760, kPreviewTop = 2090;

// The tallest balloon whose top edge stands at `top`: it stays on the screen,
// and however low it stands there is room for a few lines.
int BalloonHeightLimit(const QWidget* window, int top) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const int fewLines = art::kBalloonTopHeight + art::kBalloonBottomHeight + 4 * 16;
  return std::min(available.height(), std::max(available.bottom() + 1 - top, fewLines));
}

void ShowOver(Balon* balloon) {
  balloon->show();
  balloon->raise();
}

}  // namespace

void MainWindow::BuildBalloon() {
  // The last of the computation's listeners: the reminder may bring the
  // window back from the notification area, which computes once more.
  connect(this, &MainWindow::dayCalculated, this, [this] { ShowZam(CurDate); });
}

Balon* MainWindow::PlaceBalloon(int leftTwips, int topTwips) {
  if (!balon_) {
    // The owner's native window must exist for the balloon to stay above
    // it, even when the first reminder comes before the window is shown.
    create();
    balon_ = new Balon(this);
    connect(balon_, &Balon::clicked, this, [this] { BalloonState = 200; });
    connect(balon_, &Balon::closed, this, &MainWindow::NoBalon);
  }
  const QRect outer = frameGeometry();
  const int left =
      outer.left() * kTwipsPerPixel + (outer.width() - width()) * kTwipsPerPixel / 2 + leftTwips;
  const int top =
      outer.top() * kTwipsPerPixel + (outer.height() - height()) * kTwipsPerPixel + topTwips;
  balon_->move(Px(left), Px(top));
  return balon_;
}

void MainWindow::ShowBalloon(Balon* balloon) {
  // Shown before its owner, the balloon would open under it: the first
  // reminder waits until the window is on the screen.
  if (isVisible()) return ShowOver(balloon);
  QTimer::singleShot(0, balloon, [balloon] { ShowOver(balloon); });
}

void MainWindow::ShowZam(SerialDate T) {
  if (!mnuZam_->isChecked() || BalloonState == 400) return;
  // A date without a note only closes the balloon: no window is made for it.
  const QString note = notes_.ReadNote(T);
  if (note.isEmpty()) return NoBalon();
  Balon* balloon = PlaceBalloon(kReminderLeft, kReminderTop);
  balloon->Compose(Balon::ReminderTitle(T), note, BalloonHeightLimit(this, balloon->y()));
  SetTranslucent(balloon, kBalloonAlpha);
  BalloonState = 300;
  ShowBalloon(balloon);
  // Brought back from the notification area, the window shows the present
  // moment, and with it today's reminder.
  if (Tray1_->Visible()) FromTray();
}

void MainWindow::DayMouseMove(int cell) {
  if (BalloonState == 300) return;
  BalloonState = cell;
  const DayCell* day = calendar_->Cell(cell);
  if (!day->IsMarked()) {
    PreviewShown = false;
    return NoBalon();
  }
  // Closed by other means, the preview stays away until a day without a note.
  if (PreviewShown && !balon_) return;
  const QPoint place = day->pos() * kTwipsPerPixel;
  Balon* balloon = PlaceBalloon(place.x() + kPreviewLeft, place.y() + kPreviewTop);
  const CalendarFields shown = SelectedMoment().Fields();
  const SerialDate date = SerialDate::FromFields(shown.year, shown.month, day->GetDay());
  // It follows the pointer, and always shows the note of the day it stands by.
  if (PreviewShown && date == previewDate_) return;

  previewDate_ = date;
  balloon->Compose(Balon::PreviewTitle(date), day->Tag, BalloonHeightLimit(this, balloon->y()));
  SetTranslucent(balloon, kBalloonAlpha);
  ShowBalloon(balloon);
  PreviewShown = true;
  if (balloon->isActiveWindow()) activateWindow();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // The balloon keeps its place by the window: when the window manager
  // frames the window after the first reminder, and when the user drags it.
  if (balon_) balon_->move(balon_->pos() + event->pos() - event->oldPos());
}

void MainWindow::NoBalon() {
  if (!balon_) return;
  Balon* balloon = balon_;
  balon_ = nullptr;
  // The balloon may be closing from its own event handler.
  balloon->disconnect(this);
  balloon->hide();
  balloon->deleteLater();
}

}  // namespace selenar
