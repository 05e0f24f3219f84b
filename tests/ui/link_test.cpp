// The link widget every clickable caption and icon is made of: reached by
// Tab, activated by Enter or Space, framed on focus as on hover, and named
// for screen readers.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "ui/highlight_frames.h"
#include "ui/icon_link.h"
#include "ui/twips.h"

using namespace selenar;

class LinkTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt by init before every test function, so no focus, frame or accessibility state carries
  // over between tests.
  std::unique_ptr<QWidget> window;
  QLineEdit* edit = nullptr;
  LinkLabel* now = nullptr;
  LinkLabel* arrow = nullptr;
  LinkLabel* plain = nullptr;
  HighlightFrames* frames = nullptr;

  // The rectangle the hover frame should cover: the element's geometry grown by Px(45) on every
  // side.
  QRect FrameAround(QWidget* element) const {
    const int band = Px(45);
    return element->geometry().adjusted(-band, -band, band, band);
  }
  // True when frame 0 sits at the position it holds while no link is framed.
  bool FrameOut() const { return frames->Frame(0)->pos() == QPoint(Px(-4335), Px(-675)); }

 private slots:
  void init() {
    window = std::make_unique<QWidget>();
    window->resize(600, 200);
    edit = new QLineEdit(window.get());
    edit->setGeometry(10, 10, 100, 24);
    // A link made of an icon and the caption "Сейчас". It is created before arrow and plain, which
    // puts it first in the Tab order after edit.
    now = IconLink(window.get(), "Label17",
                   {{2400, 150, 885, 270}, {2415, 165, 240, 240}, {2670, 180}}, QPixmap(16, 16),
                   "Сейчас");
    arrow = PictureLink(window.get(), "Image21", QRect(300, 10, 24, 24), QPixmap(24, 24),
                        "Следующий день");
    arrow->setToolTip("Следующий день (Alt+→)");
    plain = new LinkLabel("12.03.2006 1:08:54", window.get());
    plain->setGeometry(10, 100, 200, 20);
    frames = new HighlightFrames(window.get(), Qt::yellow, Qt::blue);
    // Both links use frame 0, so only one of them can be framed at a time.
    frames->Serve(now, 0);
    frames->Serve(arrow, 0);
    frames->HideOver(window.get());
    window->show();
    window->activateWindow();
    // Keyboard focus and key events reach the widgets only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Focus starts in edit, so the first Tab moves to the first link.
    edit->setFocus();
  }

  // Tab visits the links in the order they were created, then wraps back to edit. A mouse click on
  // a link activates it but leaves focus where it was.
  void tabReachesTheLinksAndAClickTakesNoFocus() {
    for (QWidget* expected : std::initializer_list<QWidget*>{now, arrow, plain, edit}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), expected);
    }
    QTest::mouseClick(now, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), edit);
  }

  void enterAndSpaceActivate_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("activates");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    // Enter with Ctrl held must not activate, but keypad Enter with its keypad modifier must.
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << false;
  }
  void enterAndSpaceActivate() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, activates);
    // Both the pressed and clicked signals must fire once for a key that activates, and neither
    // may fire for any other key.
    QSignalSpy pressed(now, &LinkLabel::pressed), clicked(now, &LinkLabel::clicked);
    now->setFocus(Qt::TabFocusReason);
    QTest::keyClick(now, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(pressed.count(), activates ? 1 : 0);
    QCOMPARE(clicked.count(), activates ? 1 : 0);
    // After the link is disabled, the same key adds no click to the count taken while it was
    // enabled.
    now->setEnabled(false);  // a command that cannot be used does nothing
    QTest::keyClick(now, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked.count(), activates ? 1 : 0);
  }

  // Focus shows the same frame as hover. The pointer takes the frame over while it is on another
  // link, and the frame returns to the focused link afterwards.
  void focusShowsTheHoverFrame() {
    QVERIFY(FrameOut());
    now->setFocus(Qt::TabFocusReason);
    QCOMPARE(frames->Frame(0)->geometry(), FrameAround(now));
    // The pointer over another link takes the frame; leaving it gives the
    // frame back to the focused link, and so does moving over the surface.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(arrow, &enter);
    QCOMPARE(frames->Frame(0)->geometry(), FrameAround(arrow));
    QApplication::sendEvent(arrow, &leave);
    QCOMPARE(frames->Frame(0)->geometry(), FrameAround(now));
    // Moving over the bare window surface keeps the frame on the focused link.
    QTest::mouseMove(window.get(), QPoint(500, 180));
    QCOMPARE(frames->Frame(0)->geometry(), FrameAround(now));
    arrow->setFocus(Qt::TabFocusReason);
    QCOMPARE(frames->Frame(0)->geometry(), FrameAround(arrow));
    // Once focus leaves for a widget that is not served, the frame is hidden, and moving over the
    // surface does not bring it back.
    edit->setFocus(Qt::TabFocusReason);
    QVERIFY(FrameOut());
    QTest::mouseMove(window.get(), QPoint(500, 150));
    QVERIFY(FrameOut());
  }

  void screenReadersSeeNamedLinks() {
    struct Case {
      LinkLabel* link;
      QString name;
      QString description;
    };
    // plain gets its name from its text. arrow gets its description from its tooltip, and the
    // other links have no description.
    for (const Case& c :
         {Case{now, "Сейчас", ""}, Case{arrow, "Следующий день", "Следующий день (Alt+→)"},
          Case{plain, "12.03.2006 1:08:54", ""}}) {
      QAccessibleInterface* link = QAccessible::queryAccessibleInterface(c.link);
      QVERIFY(link != nullptr);
      QCOMPARE(link->role(), QAccessible::Link);
      QCOMPARE(link->text(QAccessible::Name), c.name);
      QCOMPARE(link->text(QAccessible::Description), c.description);
      QCOMPARE(link->childCount(), 0);  // icon and caption are parts of the link
      QVERIFY(link->state().focusable);
      QVERIFY(link->actionInterface()->actionNames().contains(
          QAccessibleActionInterface::pressAction()));
      QSignalSpy clicked(c.link, &LinkLabel::clicked);
      // The accessible press action emits clicked exactly as a real activation does.
      link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      QCOMPARE(clicked.count(), 1);
    }
    arrow->setToolTip("Следующий день (Alt+→)");
    // Even with the accessible name cleared, the name stays "Следующий день" and does not become
    // the full tooltip text.
    arrow->setAccessibleName({});
    QCOMPARE(QAccessible::queryAccessibleInterface(arrow)->text(QAccessible::Name),
             "Следующий день");

    // A link can present itself as a page tab. SetCurrent controls the selected state that screen
    // readers see, and that state is read live from the same interface.
    plain->SetAccessibleRole(QAccessible::PageTab);
    plain->SetCurrent(true);
    QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(plain);
    QCOMPARE(tab->role(), QAccessible::PageTab);
    QVERIFY(tab->state().selected);
    plain->SetCurrent(false);
    QVERIFY(!tab->state().selected);
  }
};

QTEST_MAIN(LinkTest)
#include "link_test.moc"
