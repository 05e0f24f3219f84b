#pragma once

#include <QImage>
#include <QWidget>

namespace selenar {

// A bar filled with the scheme's gradient strip, stretched to its size; its
// child captions and buttons are drawn over the strip.
class GradientBar : public QWidget {
 public:
  using QWidget::QWidget;
  void SetStrip(const QImage& strip);
  const QImage& Strip() const { return strip_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage strip_;
};

}  // namespace selenar
