#pragma once

#include <QFrame>

namespace selenar {

// A frame filled with its palette's window colour and an etched border whose
// top line lies `captionGap` pixels below its top edge, as a captioned
// frame draws it: the day cells and the weekday headers sit 105 twips
// higher than their containers so that this line meets the container's top.
class EtchedFrame : public QFrame {
 public:
  EtchedFrame(QWidget* parent, int captionGap);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int captionGap_;
};

}  // namespace selenar
