#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include "engine/serial_date.h"

namespace selenar {

// The note balloon (Balon): a frameless tool window in the shape of a speech
// balloon, its outline cut from the picture composed of three pieces, so
// that it grows with the note. The owner places, composes and shows it; a
// click on it or Escape closes it.
class Balon : public QWidget {
  Q_OBJECT

 public:
  // Stays above its owner and keeps out of the taskbar; showing it does not
  // take the focus.
  explicit Balon(QWidget* owner);

  // "Заметки на 5 марта 2006" and "5 марта 2006 - заметки".
  static QString ReminderTitle(SerialDate date);
  static QString PreviewTitle(SerialDate date);

  // Composes the picture for the title and the note and cuts the outline
  // from it. The whole balloon stays within maxHeight pixels: a longer note
  // is cut with "…" at the end.
  void Compose(const QString& title, const QString& note, int maxHeight);

  QLabel* Picture() const { return picShape_; }
  QLabel* Title() const { return label1_; }
  QLabel* Text() const { return label2_; }

 signals:
  // A click on the balloon, just before it closes.
  void clicked();
  // The balloon has closed itself (click or Escape).
  void closed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* picShape_;
  QLabel* label1_;
  QLabel* label2_;
};

}  // namespace selenar
