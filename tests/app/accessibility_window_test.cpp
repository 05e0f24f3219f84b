// What a screen reader finds in the main window: every control named, the
// panel texts once (not their shadow copies), the day cells read as days.
#include <QAccessible>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "tests/support/fresh_window.h"

using namespace selenar;

namespace {

SerialDate At(int y, int mo, int d, int h = 12) {
  return SerialDate::FromFields(y, mo, d, h, 0, 0);
}

struct Listed {
  QAccessibleInterface* object;
  QString name;
};

// Everything shown that assistive technology lists under the interface.
void Walk(QAccessibleInterface* parent, QList<Listed>& listed) {
  for (int i = 0; i < parent->childCount(); ++i) {
    QAccessibleInterface* child = parent->child(i);
    if (child == nullptr || child->state().invisible) continue;
    listed << Listed{child, child->text(QAccessible::Name)};
    Walk(child, listed);
  }
}

QString ObjectName(const QAccessibleInterface* object) {
  return object->object() ? object->object()->objectName() : QString("(part)");
}

}  // namespace

class AccessibilityWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<MainWindow> window;

  QList<Listed> Tree() const {
    QList<Listed> listed;
    Walk(QAccessible::queryAccessibleInterface(window.get()), listed);
    return listed;
  }
  void Select(SerialDate moment) {
    window->SetTime(moment);
    window->ShowCalen();
  }

 private slots:
  void init() { testing::OpenFreshWindow(folder, store, window); }

  void everyControlAndPictureHasAName_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Описание") << int(PageTabs::kDescription);
    QTest::newRow("Календарь") << int(PageTabs::kCalendar);
    QTest::newRow("О программе") << int(PageTabs::kAbout);
  }
  void everyControlAndPictureHasAName() {
    QFETCH(int, page);
    window->Tabs()->SwitchPage(page);
    if (page == PageTabs::kCalendar) {
      // A search with results lists the go-to icon and the results too.
      window->Search()->Label70_Click();
      QTRY_VERIFY_WITH_TIMEOUT(!window->Search()->Running(), 30000);
    }
    int controls = 0;
    for (const Listed& item : Tree()) {
      const bool control = item.object->state().focusable;
      const bool picture = item.object->role() == QAccessible::Graphic;
      if (!control && !picture) continue;
      controls += control;
      QVERIFY2(!item.name.trimmed().isEmpty(),
               qPrintable(ObjectName(item.object) + " has no name"));
    }
    QVERIFY(controls >= 15);
  }

  void shadowCopiesAreNotListed() {
    QStringList names;
    QStringList objects;
    for (const Listed& item : Tree()) {
      objects << ObjectName(item.object);
      if (item.object->role() == QAccessible::StaticText) names << item.name;
    }
    // The yellow texts are there, their black copies are not.
    for (const auto& [yellow, black] : {std::pair{"Label9", "Label8"},
                                        {"Label13", "Label14"},
                                        {"Label10", "Label3"},
                                        {"Label23", "Label22"}}) {
      QVERIFY2(objects.contains(yellow), yellow);
      QVERIFY2(!objects.contains(black), black);
    }
    const QString phase = window->findChild<QLabel*>("Label13")->text();
    QCOMPARE(names.count(phase), 1);
    // The tabs are read once, as tabs; their pictures and captions are not.
    QCOMPARE(objects.count("Label15_1"), 0);
    QCOMPARE(objects.count("Label25_1"), 1);
  }

  void dayCellsReadAsDays() {
    window->Tabs()->SwitchPage(PageTabs::kCalendar);
    window->Notes().SaveNote(At(2026, 12, 12), "заметка");
    Select(At(2026, 12, 12));
    CalendarPage* page = window->Calendar();
    const auto nameOfDay = [page](int day) {
      return page->Cell(page->FirstDayCell + day - 1)->accessibleName();
    };
    QCOMPARE(nameOfDay(12), QString("12 декабря 2026, лунные дни 3 и 4, Козерог и Водолей, "
                                    "есть заметка"));
    QCOMPARE(nameOfDay(11), QString("11 декабря 2026, лунные дни 2 и 3, Козерог"));
    QCOMPARE(nameOfDay(26), QString("26 декабря 2026, лунные дни 17 и 18, Лев"));

    QStringList cells, selected;
    for (const Listed& item : Tree()) {
      if (item.object->role() == QAccessible::Cell) {
        cells << item.name;
        if (item.object->state().selected) selected << item.name;
        QCOMPARE(item.object->childCount(), 0);  // the cell's labels are its parts
      }
    }
    QCOMPARE(cells.size(), 31);  // the cells without a day are not listed
    QCOMPARE(cells.first(), QString("1 декабря 2026, лунные дни 22 и 23, Дева"));
    QCOMPARE(selected, QStringList{nameOfDay(12)});
  }
};

QTEST_MAIN(AccessibilityWindowTest)
#include "accessibility_window_test.moc"
