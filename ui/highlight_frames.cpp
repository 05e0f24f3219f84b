/*
 * Manages the four highlight frames, which are children of the window. Serve tags an element with
 * a frame index and this owner, then installs this object as its event filter. The filter brings a
 * frame in on enter, mouse move and focus, and takes it away on leave, hide, disable and focus
 * loss. A frame is hidden by moving it off-screen, not by hiding the widget. around_ records which
 * element each frame stands behind, so that links can be told when they gain or lose one.
 */
#include "ui/highlight_frames.h"

#include <QApplication>
#include <QEvent>

#include "ui/accessible_parts.h"
#include "ui/link_label.h"
#include "ui/twips.h"

namespace selenar {

namespace {

constexpr int kBand = 45;  // twips of frame showing on each side
// LinkLabel::paintEvent reads the same property name to skip its own focus rectangle on served
// links.
constexpr const char* kFrameIndex = "highlightFrame";
constexpr const char* kFrameOwner = "highlightFrames";
constexpr const char* kHidesFrames = "hidesHighlightFrames";

}  // namespace

HighlightFrames::HighlightFrames(QWidget* window, const QColor& fill, const QColor& border)
    : QObject(window) {
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    // Owned by the window; the QPointer in frames_ turns null if the window deletes the frame
    // first.
    auto* frame = new QFrame(window);
    frame->setObjectName(QString("Shape4_%1").arg(i));
    // Clicks pass through the frame to the element it surrounds.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->resize(Px(300), Px(300));
    HideFromAccessibility(frame);
    frames_[i] = frame;
  }
  SetColours(fill, border);
  // Frames start out of sight until an element is entered or focused.
  HideCur();
}

void HighlightFrames::SetColours(const QColor& fill, const QColor& border) {
  const QString sheet =
      QString("background: %1; border: 1px solid %2;").arg(fill.name(), border.name());
  for (QFrame* frame : frames_) {
    if (frame) frame->setStyleSheet(sheet);
  }
}

void HighlightFrames::ShowCur(QWidget* element, int index) {
  // One frame at a time: the pointer is over one element only.
  for (QFrame* other : frames_) {
    if (other != Frame(index)) HideFrame(other);
  }
  QFrame* frame = Frame(index);
  // A null QPointer here means the window has already deleted the frame.
  if (frame == nullptr) return;
  QPointer<QWidget>& around = around_[std::size_t(index)];
  // When the frame moves to another element, the old one is told it lost the frame before the new
  // one is told it has it.
  if (around != element) {
    SetFramed(around, false);
    around = element;
    SetFramed(element, true);
  }
  // The frame is reparented into the element's container so geometries share coordinates.
  // setParent leaves a widget hidden, so show() must follow it.
  if (frame->parentWidget() != element->parentWidget()) {
    frame->setParent(element->parentWidget());
    frame->show();
  }
  const int band = Px(kBand);
  frame->setGeometry(element->geometry().adjusted(-band, -band, band, band));
  // Among siblings the frame goes directly under the element, so it fills behind it.
  frame->stackUnder(element);
}

void HighlightFrames::HideCur() {
  for (QFrame* frame : frames_) HideFrame(frame);
}

void HighlightFrames::HideFrame(QFrame* frame) {
  if (frame == nullptr) return;
  // The frame stays shown and only moves to negative coordinates, out of sight.
  frame->move(Px(-4335), Px(-675));
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    if (frames_[i] != frame) continue;
    SetFramed(around_[i], false);
    around_[i] = nullptr;
  }
}

void HighlightFrames::SetFramed(QWidget* element, bool framed) {
  // The cast fails for anything that is not a LinkLabel, and those elements are left alone.
  if (auto* link = qobject_cast<LinkLabel*>(element)) link->SetFramed(framed);
}

void HighlightFrames::HideFrameOf(QWidget* element) {
  const QVariant index = element->property(kFrameIndex);
  if (!index.isValid()) return;
  QFrame* frame = Frame(index.toInt());
  if (frame == nullptr) return;
  const int band = Px(kBand);
  // The frame is hidden only if it still stands exactly around this element; if the pointer has
  // already taken it elsewhere, it stays.
  if (frame->parentWidget() == element->parentWidget() &&
      frame->geometry() == element->geometry().adjusted(-band, -band, band, band)) {
    HideFrame(frame);
  }
}

void HighlightFrames::ShowFocusFrame() {
  QWidget* focus = QApplication::focusWidget();
  // Nothing happens when there is no focus widget or when it is hidden or disabled.
  if (!focus || !focus->isVisible() || !focus->isEnabled()) return;
  const QVariant index = focus->property(kFrameIndex);
  // Only elements this set of frames serves: the notes editor has its own.
  if (!index.isValid() || focus->property(kFrameOwner).value<QObject*>() != this) return;
  ShowCur(focus, index.toInt());
}

void HighlightFrames::Serve(QWidget* element, int index) {
  element->setProperty(kFrameIndex, index);
  element->setProperty(kFrameOwner, QVariant::fromValue(static_cast<QObject*>(this)));
  element->installEventFilter(this);
}

void HighlightFrames::HideOver(QWidget* surface) {
  surface->setProperty(kHidesFrames, true);
  // Mouse tracking makes MouseMove arrive without a button held.
  surface->setMouseTracking(true);
  surface->installEventFilter(this);
}

bool HighlightFrames::eventFilter(QObject* watched, QEvent* event) {
  // Non-widget objects are passed straight through.
  if (!watched->isWidgetType()) return QObject::eventFilter(watched, event);
  auto* widget = static_cast<QWidget*>(watched);
  const QVariant index = widget->property(kFrameIndex);
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
      if (!index.isValid()) {
        // On a surface registered with HideOver, only a move clears the frames; Enter alone does
        // not.
        if (widget->property(kHidesFrames).toBool() && event->type() == QEvent::MouseMove) {
          HideCur();
          ShowFocusFrame();
        }
      } else if (widget->isEnabled()) {
        ShowCur(widget, index.toInt());
      } else {
        HideCur();  // a command that cannot be used is not offered
      }
      break;
    // The frame leaves with the pointer, however fast it goes (a menu that
    // opens from a link takes the pointer away too), and with the element.
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::EnabledChange:
      // EnabledChange counts only when the element has just become disabled.
      if (index.isValid() && (event->type() != QEvent::EnabledChange || !widget->isEnabled())) {
        HideFrameOf(widget);
        if (event->type() == QEvent::Leave) ShowFocusFrame();
      }
      break;
    case QEvent::FocusIn:
      if (index.isValid() && widget->isEnabled()) ShowCur(widget, index.toInt());
      break;
    case QEvent::FocusOut:
      // The frame stays while the pointer is still over the element.
      if (index.isValid() && !widget->underMouse()) HideFrameOf(widget);
      break;
    default:
      break;
  }
  // Events are never consumed; the base class decides, so elements still get every event.
  return QObject::eventFilter(watched, event);
}

}  // namespace selenar
