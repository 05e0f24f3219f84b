#pragma once

#include <QAccessible>
#include <QLabel>

namespace selenar {

// A label that acts as a link: hand cursor, and a click when the button is
// released over it. Tab reaches it (a click does not take the focus, so the
// mouse user sees nothing new), Enter or Space activates it, and assistive
// technology sees a link with its name and the "press" action.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(QWidget* parent = nullptr);
  explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

  // What a keyboard or a screen reader does instead of a click: pressed,
  // then clicked.
  void Activate();

  // How assistive technology presents it: a link unless told otherwise (the
  // page tabs are tabs); `current` marks the tab of the page shown.
  void SetAccessibleRole(QAccessible::Role role) { role_ = role; }
  QAccessible::Role AccessibleRole() const { return role_; }
  void SetCurrent(bool current);
  bool IsCurrent() const { return current_; }

  // The text colours over its usual background and over the highlight frame
  // (which may need another to read); the frames say which one shows.
  void SetInks(const QColor& plain, const QColor& framed);
  void SetFramed(bool framed);
  // The ink of the link's present background, when inks are set.
  void ShowInk();

  // The name a screen reader reads: the accessible name, else the label's
  // own text, else the text of a caption inside it, else the tooltip.
  QString SpokenName() const;

 signals:
  void clicked();
  void pressed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // A link no highlight frame serves (the phase links, the page tabs) shows
  // the focus as a dotted rectangle.
  void paintEvent(QPaintEvent* event) override;

 private:
  QAccessible::Role role_ = QAccessible::Link;
  bool current_ = false;
  bool framed_ = false;
  QColor plainInk_, framedInk_;
};

}  // namespace selenar
