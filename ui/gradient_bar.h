#pragma once

#include <QImage>
#include <QWidget>

namespace selenar {

// A header bar: the colour scheme's gradient strip painted stretched over
// the whole bar; captions and buttons are its children, drawn over it.
class GradientBar : public QWidget {
 public:
  GradientBar(QWidget* parent, const QString& name, const QColor& base);

  void SetBase(const QColor& base);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage strip_;
};

}  // namespace selenar
