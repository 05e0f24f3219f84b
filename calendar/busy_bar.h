#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace selenar {

// The busy bar (the Process control): a white groove in which a block steps
// from the left every 50 ms, overlapping the one before, and starts over.
class BusyBar : public QWidget {
  Q_OBJECT

 public:
  explicit BusyBar(QWidget* parent);

  // Repaints the empty groove with rounded corners; the position stays.
  void ProgressReset();
  // Starts and freezes the animation; neither touches the position.
  void ProgressPlay();
  void ProgressStop();
  bool Playing() const { return timer_.isActive(); }

  // One animation step: the block moves 90 twips; from 1700 on it goes
  // back to 30 over an empty groove.
  void Tick();
  // The block's left edge in twips.
  int Position() const { return position_; }
  // The inner picture area as it stands.
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer timer_;
  QImage picture_;
  QImage strip_;
  QImage block_;
  int position_ = 0;
};

}  // namespace selenar
