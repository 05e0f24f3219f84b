// The day cell: its texts, colours, marks and pointer events.
#include "calendar/day_cell.h"

#include <QSignalSpy>
#include <QTest>

#include "tests/support/dark_palette.h"
#include "tests/support/double_click.h"
#include "ui/contrast.h"
#include "ui/twips.h"

using namespace selenar;

namespace {

// Aries, Taurus and Pisces as the cell's codes.
constexpr int kAries = 94, kTaurus = 95, kPisces = 105;

}  // namespace

class DayCellTest : public QObject {
  Q_OBJECT

 private:
  // The host owns the cell, so replacing the host in init deletes the previous cell.
  std::unique_ptr<QWidget> host;
  DayCell* cell = nullptr;

  QColor Palette(QPalette::ColorRole role) const { return cell->palette().color(role); }
  QColor TextColour(QLabel* label) const { return label->palette().color(QPalette::WindowText); }

 private slots:
  // The cell gets 795 by 585 twips inside a shown 200-pixel host, so the visibility checks have a
  // real window behind them.
  void init() {
    host = std::make_unique<QWidget>();
    host->resize(200, 200);
    cell = new DayCell(host.get());
    cell->setGeometry(TwipsRect(0, 0, 795, 585));
    host->show();
  }

  void secondValuesAppendOnlyWhenTheyDiffer_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("text");
    // The second value is appended after a slash only when it differs from the first.
    // GetNewMoonDay reports the second value. Two zeros leave the text empty.
    QTest::addColumn<int>("newMoonDay");
    QTest::newRow("same day") << 12 << 12 << "12" << 12;
    QTest::newRow("changes") << 12 << 13 << "12/13" << 13;
    QTest::newRow("new lunation") << 5 << 6 << "5/6" << 6;
    QTest::newRow("29 to 1") << 29 << 1 << "29/1" << 1;
    QTest::newRow("no day") << 0 << 0 << "" << 0;
  }
  void secondValuesAppendOnlyWhenTheyDiffer() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, text);
    QFETCH(int, newMoonDay);
    cell->SetMoonDay(first);
    cell->SetMoonDay2(second);
    QCOMPARE(cell->MoonDayText()->text(), text);
    QCOMPARE(cell->GetNewMoonDay(), newMoonDay);
  }

  void signsKeepTheirCodesAndShowTheSymbols() {
    // Setting the second sign equal to the first keeps one symbol, and GetNewZodiak reports 93. A
    // different second sign appends its symbol, and the report becomes 2.
    cell->SetZodiac(kAries);
    cell->SetZodiac2(kAries);
    QCOMPARE(cell->SignCodes(), QString("^"));
    QCOMPARE(cell->SignText()->text(), QString("♈"));
    QCOMPARE(cell->GetNewZodiak(), 93);
    cell->SetZodiac2(kTaurus);
    QCOMPARE(cell->SignCodes(), QString("^_"));
    QCOMPARE(cell->SignText()->text(), QString("♈♉"));
    QCOMPARE(cell->GetNewZodiak(), 2);
    // SetZodiac replaces both signs, so after Pisces only its symbol shows.
    cell->SetZodiac(kPisces);
    QCOMPARE(cell->SignText()->text(), QString("♓"));
    cell->SetZodiac(93);  // no sign
    QCOMPARE(cell->SignText()->text(), QString());
    QCOMPARE(cell->SignText()->font().family(), QString("DejaVu Sans"));
  }

  void dayOrNoDay() {
    // A cell with a day is enabled and filled with the Base role. SetDay(0) clears the text,
    // disables the frame and fills the cell with Midlight. GetBackColor and BackColor agree in
    // both states.
    cell->SetDay(17);
    QVERIFY(cell->HoldsDay());
    QCOMPARE(cell->DayText()->text(), QString("17"));
    QCOMPARE(cell->GetDay(), 17);
    QVERIFY(cell->Frame()->isEnabled());
    QCOMPARE(cell->GetBackColor(), Palette(QPalette::Base));
    QCOMPARE(cell->BackColor(), Palette(QPalette::Base));

    cell->SetDay(0);
    QVERIFY(!cell->HoldsDay());
    QCOMPARE(cell->DayText()->text(), QString());
    QCOMPARE(cell->GetDay(), 0);
    QVERIFY(!cell->Frame()->isEnabled());
    QCOMPARE(cell->GetBackColor(), Palette(QPalette::Midlight));
    QCOMPARE(cell->BackColor(), Palette(QPalette::Midlight));
  }

  void aCellWithoutADayIgnoresSelection() {
    // Without a day, selecting, deselecting and setting a colour all leave the fill unchanged.
    cell->SetDay(0);
    const QColor before = cell->GetBackColor();
    cell->SetSelect();
    QCOMPARE(cell->GetBackColor(), before);
    cell->SetDeSelect();
    QCOMPARE(cell->GetBackColor(), before);
    cell->SetBackColor(Qt::green);
    QCOMPARE(cell->GetBackColor(), before);
  }

  // Under the light and a dark system palette, every text of a day, today
  // and the selection reads on the cell's fill.
  void textsReadOnEveryFill_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
  }
  void textsReadOnEveryFill() {
    QFETCH(bool, dark);
    // The dark palette is set before any text, so every colour chosen afterwards follows it.
    if (dark) cell->setPalette(DarkPalette());
    cell->SetDay(12);
    cell->SetMoonDay(3);
    cell->SetMoonDay2(4);
    cell->SetZodiac(kAries);
    // Each of the three texts must reach kReadableContrast against the current fill. A failure
    // message names the state, the label and the ratio.
    const auto check = [this](const char* state) {
      for (QLabel* text : {cell->DayText(), cell->SignText(), cell->MoonDayText()}) {
        const double ratio = ContrastRatio(TextColour(text), cell->GetBackColor());
        QVERIFY2(ratio >= kReadableContrast,
                 qPrintable(QString("%1 %2: %3").arg(state, text->objectName()).arg(ratio)));
      }
    };
    cell->SetDeSelect();
    check("plain");
    cell->SetToday();
    check("today");
    cell->SetSelect();
    check("selected");
    // Deselecting after a selection must return to today's colours, not to the plain ones.
    cell->SetDeSelect();
    check("today again");
  }

  void todayAcrossSelection() {
    cell->SetDay(5);
    // Today fills the cell with (255, 128, 128), and selecting lays the Highlight role over it.
    cell->SetToday();
    QCOMPARE(cell->GetBackColor(), QColor(255, 128, 128));
    cell->SetSelect();
    QCOMPARE(cell->GetBackColor(), Palette(QPalette::Highlight));
    // The selection's text colours where they read on the highlight, a
    // readable colour where they do not.
    const QColor highlight = Palette(QPalette::Highlight);
    for (const auto& [text, described] :
         {std::pair{cell->DayText(), Palette(QPalette::HighlightedText)},
          {cell->SignText(), Palette(QPalette::HighlightedText)},
          {cell->MoonDayText(), Palette(QPalette::ToolTipBase)}}) {
      // A text keeps its palette role when that role reads on the highlight. Otherwise the cell
      // must use some other colour that does.
      if (ContrastRatio(described, highlight) >= kReadableContrast) {
        QCOMPARE(TextColour(text), described);
      } else {
        QVERIFY(ContrastRatio(TextColour(text), highlight) >= kReadableContrast);
      }
    }
    cell->SetBackColor(Qt::green);  // the highlight stays
    QCOMPARE(cell->GetBackColor(), Palette(QPalette::Highlight));
    cell->SetDeSelect();
    QCOMPARE(cell->GetBackColor(), QColor(255, 128, 128));
    // Deselecting brings back today's fill, with Text for the day number and (0, 0, 128) for the
    // lunar day.
    QCOMPARE(TextColour(cell->DayText()), Palette(QPalette::Text));
    QCOMPARE(TextColour(cell->MoonDayText()), QColor(0, 0, 128));
    // A new day takes the today colour away.
    cell->SetDay(6);
    cell->SetDeSelect();
    QCOMPARE(cell->GetBackColor(), Palette(QPalette::Base));
  }

  void noteMark() {
    cell->SetDay(3);
    // Whitespace counts as a note; only an empty description clears the mark.
    cell->SetDesc("   ");
    QVERIFY(cell->IsMarked());
    cell->SetDesc("");
    QVERIFY(!cell->IsMarked());
  }

  void marksStackUpAndLeft() {
    cell->SetDay(9);
    const QPoint first = cell->Mark(0)->pos();
    const int step = Px(45);
    // Each letter shows one mark: d the first, m the second, z the third. Each shown mark moves up
    // and left by 45 twips for every shown mark before it. With d and z, the third mark sits one
    // step off; with d, m and z, it sits two steps off.
    cell->SheudExist("dz");
    QVERIFY(!cell->Mark(0)->isHidden());
    QVERIFY(cell->Mark(1)->isHidden());
    QVERIFY(!cell->Mark(2)->isHidden());
    QCOMPARE(cell->Mark(0)->pos(), first);
    QCOMPARE(cell->Mark(2)->pos(), first - QPoint(step, step));
    cell->SheudExist("dmz");
    // Repeating the call gives the same places, so the offsets are reckoned from the base position
    // each time.
    cell->SheudExist("dmz");  // no drift
    QCOMPARE(cell->Mark(1)->pos(), first - QPoint(step, step));
    QCOMPARE(cell->Mark(2)->pos(), first - QPoint(2 * step, 2 * step));
    cell->SheudExist("z");
    QCOMPARE(cell->Mark(2)->pos(), first);
    QCOMPARE(cell->Mark(0)->toolTip(), QString("Одноразовое напоминание"));
    QCOMPARE(cell->Mark(2)->toolTip(), QString("Напоминание на вхождение в зодиак"));

    // Without a day, every mark stays hidden whatever the letters are.
    cell->SetDay(0);
    cell->SheudExist("dmz");
    for (int i = 0; i < 3; ++i) QVERIFY(cell->Mark(i)->isHidden());
  }

  // A double click raises the click first, then the double click, once each.
  void pointerEvents_data() {
    QTest::addColumn<bool>("onText");
    QTest::newRow("day number") << true;
    QTest::newRow("free area") << false;
  }
  void pointerEvents() {
    QFETCH(bool, onText);
    QSignalSpy clicks(cell, &DayCell::DayClick);
    QSignalSpy doubles(cell, &DayCell::DayDblClick);
    QSignalSpy moves(cell, &DayCell::DayMouseMove);
    // The events go either to the day number label or to a free point on the frame.
    QWidget* target = onText ? static_cast<QWidget*>(cell->DayText()) : cell->Frame();
    const QPoint point = onText ? QPoint(3, 3) : QPoint(Px(700), Px(300));

    // Without a day, moves, clicks and double clicks raise nothing.
    cell->SetDay(0);
    QTest::mouseMove(target, point);
    DoubleClick(target, point);
    QCOMPARE(clicks.count() + doubles.count() + moves.count(), 0);

    cell->SetDay(8);
    QTest::mouseMove(target, point + QPoint(1, 1));
    QVERIFY(moves.count() >= 1);
    // A double click yields one click and one double click. A later press and release adds one
    // more click.
    DoubleClick(target, point);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(doubles.count(), 1);
    QTest::mousePress(target, Qt::LeftButton, {}, point);
    QTest::mouseRelease(target, Qt::LeftButton, {}, point);
    QCOMPARE(clicks.count(), 2);
  }
};

QTEST_MAIN(DayCellTest)
#include "day_cell_test.moc"
