#pragma once

#include <QColor>
#include <QFrame>
#include <QObject>
#include <QPointer>
#include <array>

namespace selenar {

// The four hover highlight frames: links and arrow buttons are not drawn as
// buttons; a filled frame is placed behind the one under the pointer. One
// frame shows at a time, never around a disabled element, and it goes when
// the pointer leaves the element. Keyboard focus on an element shows the same
// frame, and the frame comes back to the focused element when the pointer
// leaves another one.
class HighlightFrames : public QObject {
 public:
  HighlightFrames(QWidget* window, const QColor& fill, const QColor& border);

  // Places frame `index` 45 twips around the element, behind it, in the
  // element's container.
  void ShowCur(QWidget* element, int index);
  // Moves all four frames out of sight.
  void HideCur();
  // Gives all four frames a new fill and border.
  void SetColours(const QColor& fill, const QColor& border);

  // The pointer over the element takes frame `index` to it.
  void Serve(QWidget* element, int index);
  // The pointer moving over the surface takes all frames away.
  void HideOver(QWidget* surface);

  QFrame* Frame(int index) const { return frames_[std::size_t(index)]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void HideFrame(QFrame* frame);
  // Tells a link whether a frame stands behind it (its text may change colour).
  static void SetFramed(QWidget* element, bool framed);
  // Hides the element's frame when it stands around that element.
  void HideFrameOf(QWidget* element);
  // Puts its frame back around the focused element, if one is served.
  void ShowFocusFrame();

  // Children of the window: a closing window may delete them before the
  // elements that still hear of focus leaving.
  std::array<QPointer<QFrame>, 4> frames_{};
  std::array<QPointer<QWidget>, 4> around_{};  // the element each frame stands behind
};

}  // namespace selenar
