// The date search block on its own: the mode layouts, the lists, the busy
// bar, and the search's start, stop and end with a moment it reads per day.
#include <QSignalSpy>
#include <QTest>

#include "calendar/date_search_block.h"
#include "engine/lunar_day.h"
#include "engine/traditional_lunar_day.h"
#include "ui/twips.h"

using namespace selenar;

// Registered so that a SerialDate can fill a data column and be read back from a QSignalSpy
// argument.
Q_DECLARE_METATYPE(selenar::SerialDate)

namespace {

// Hour and minute default to midnight.
SerialDate At(int y, int mo, int d, int h = 0, int mi = 0) {
  return SerialDate::FromFields(y, mo, d, h, mi);
}

// Scales a pixel position by kTwipsPerPixel, so layout checks can be written in the twips the
// block is laid out in.
QPoint Twips(const QWidget* widget) { return widget->pos() * kTwipsPerPixel; }

}  // namespace

class DateSearchTest : public QObject {
  Q_OBJECT

 private:
  // Each test gets a new page from init. Resetting this pointer deletes the previous page together
  // with the highlights and block it parents.
  std::unique_ptr<QWidget> page;
  HighlightFrames* highlights = nullptr;
  DateSearchBlock* block = nullptr;
  SerialDate selected;
  // The block is handed a lambda that calls this member on every read. A test may replace it after
  // construction, and a running search then sees the new function.
  std::function<SerialDate()> moment;  // what the block reads as the selected moment

  void SelectMode(int mode) { block->ModeList()->setCurrentIndex(mode); }
  // If the text is not in the list, findText gives -1 and the list is left with no current item.
  void Choose(QComboBox* list, const QString& text) { list->setCurrentIndex(list->findText(text)); }
  // Polls until the search stops, and fails after twenty seconds.
  void WaitForEnd() { QTRY_VERIFY_WITH_TIMEOUT(!block->Running(), 20000); }
  // Reads each result's stored moment rather than parsing its displayed line.
  QList<SerialDate> Found() const {
    QList<SerialDate> found;
    for (int i = 0; i < block->Results()->count(); ++i) {
      found << DateSearchBlock::StoredMoment(block->Results()->item(i));
    }
    return found;
  }

 private slots:
  // Runs before every test. It sets up a page of 8505 by 6870 twips and a default selected moment
  // with hour 14, and fills the lists before the page is shown.
  void init() {
    page = std::make_unique<QWidget>();
    page->resize(Px(8505), Px(6870));
    highlights = new HighlightFrames(page.get(), Qt::yellow, Qt::blue);
    selected = At(2006, 1, 10, 14, 35);
    moment = [this] { return selected; };
    block = new DateSearchBlock(page.get(), highlights, [this] { return moment(); });
    block->FillLists();
    page->show();
  }

  void listsAreFilled() {
    // There are four modes, and the first is current. The day lists hold 0 to 31, so index 31
    // reads 31 and the default 1 sits at index 1. The sign list holds the twelve signs in order.
    QCOMPARE(block->ModeList()->count(), 4);
    QCOMPARE(block->ModeList()->itemText(3), QString("Период лунных дней и знак"));
    QCOMPARE(block->ModeList()->currentIndex(), 0);
    // Every mode reads whole in the closed list.
    QVERIFY2(block->ModeList()->sizeHint().width() <= block->ModeList()->width(),
             qPrintable(QString("%1 > %2 at %3 pt")
                            .arg(block->ModeList()->sizeHint().width())
                            .arg(block->ModeList()->width())
                            .arg(block->ModeList()->font().pointSizeF())));
    for (QComboBox* days : {block->DayList(), block->LastDayList()}) {
      QCOMPARE(days->count(), 32);
      QCOMPARE(days->itemText(31), QString("31"));
      QCOMPARE(days->currentText(), QString("1"));
    }
    QCOMPARE(block->SignList()->count(), 12);
    QCOMPARE(block->SignList()->itemText(0), QString("♈"));
    QCOMPARE(block->SignList()->itemText(11), QString("♓"));
    QCOMPARE(block->SignList()->currentIndex(), 0);
    // Before any search, the results, the go-to icon and the busy bar are all hidden.
    QVERIFY(block->Results()->isHidden());
    QVERIFY(block->GoToIcon()->isHidden());
    QVERIFY(block->Bar()->isHidden());
    QCOMPARE(block->LinkCaption()->text(), QString("Начать поиск"));
  }

  void modeLayout_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("dayShown");
    QTest::addColumn<int>("dayLeft");
    QTest::addColumn<bool>("lastDayShown");
    QTest::addColumn<bool>("signCaptionShown");
    QTest::addColumn<QPoint>("signAt");  // (0, 0): hidden
    // The block lies 165 twips lower than its first rows, under the print command.
    constexpr int firstRow = 2325 + 165, secondRow = 2730 + 165;
    // Mode 0 shows only the day list. Mode 1 swaps it for the sign list on the first row. Modes 2
    // and 3 put the sign list and its caption on the second row. Mode 3 also moves the day list
    // left to 6570 to make room for the last-day list.
    QTest::newRow("0 lunar day") << 0 << "Лунный день:" << true << 7590 << false << false
                                 << QPoint();
    QTest::newRow("1 sign") << 1 << "Луна в зодиаке:" << false << 0 << false << false
                            << QPoint(7620, firstRow);
    QTest::newRow("2 lunar day and sign")
        << 2 << "Лунный день:" << true << 7590 << false << true << QPoint(7620, secondRow);
    QTest::newRow("3 range and sign") << 3 << "Л/д: с                   по" << true << 6570 << true
                                      << true << QPoint(7620, secondRow);
  }
  void modeLayout() {
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(bool, dayShown);
    QFETCH(int, dayLeft);
    QFETCH(bool, lastDayShown);
    QFETCH(bool, signCaptionShown);
    QFETCH(QPoint, signAt);
    // Through another mode, so that every mode is reached from a different one.
    SelectMode((mode + 1) % 4);
    SelectMode(mode);
    QCOMPARE(block->CriterionCaption()->text(), caption);
    QVERIFY(block->CriterionCaption()->isVisible());
    QCOMPARE(block->DayList()->isVisible(), dayShown);
    if (dayShown) QCOMPARE(Twips(block->DayList()).x(), dayLeft);
    QCOMPARE(block->LastDayList()->isVisible(), lastDayShown);
    QCOMPARE(block->SignCaption()->isVisible(), signCaptionShown);
    if (signCaptionShown) QCOMPARE(block->SignCaption()->text(), QString("Луна в зодиаке:"));
    QCOMPARE(block->SignList()->isVisible(), !signAt.isNull());
    if (!signAt.isNull()) QCOMPARE(Twips(block->SignList()), signAt);
    if (mode == 3) {
      // "по" stands clear between the two lists.
      QLabel* label = block->CriterionCaption();
      // RangeTailX gives the x offset of the caption's last word within the label. That word must
      // keep at least two pixels from the end of the first list and from the start of the second.
      const qreal start = label->x() + RangeTailX(caption, label->font());
      const qreal end = start + QFontMetricsF(label->font()).horizontalAdvance("по");
      const QRect first = block->DayList()->geometry(), last = block->LastDayList()->geometry();
      QVERIFY2(start >= first.x() + first.width() + 2 && end <= last.x() - 2,
               qPrintable(QString("%1..%2 between %3 and %4")
                              .arg(start)
                              .arg(end)
                              .arg(first.x() + first.width())
                              .arg(last.x())));
    }
  }

  void busyBarStepsAndStartsOver() {
    BusyBar* bar = block->Bar();
    QCOMPARE(bar->Position(), 0);
    bar->ProgressPlay();
    QVERIFY(bar->Playing());
    bar->ProgressStop();
    QVERIFY(!bar->Playing());
    QCOMPARE(bar->Position(), 0);  // neither touches the position

    QList<int> positions;
    // Each tick adds 90. Ticks 1 to 18 give 90 up to 1620; the nineteenth would give 1710, so it
    // starts over at 30. The count then runs 120 and on to 1650 at tick 37, after which 1740 again
    // starts over at 30. Two full cycles are run so that both wraps are seen.
    for (int tick = 0; tick < 19 + 19; ++tick) {
      bar->Tick();
      positions << bar->Position();
    }
    QCOMPARE(positions.mid(0, 3), (QList<int>{90, 180, 270}));
    QCOMPARE(positions[17], 1620);
    QCOMPARE(positions[18], 30);  // 1710 starts over
    QCOMPARE(positions[19], 120);
    QCOMPARE(positions[36], 1650);
    QCOMPARE(positions[37], 30);  // nineteen ticks a cycle

    // After starting over only the new block is on the groove; the corners
    // stay rounded off.
    const QImage& picture = bar->Picture();
    // The four corners of the groove, at 0 and 2230 by 0 and 180 twips, keep the button face
    // colour.
    const QRgb face = bar->palette().color(QPalette::Button).rgb();
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(0, Px(180)), QPoint(Px(2230), 0), QPoint(Px(2230), Px(180))}) {
      QCOMPARE(picture.pixel(corner), face);
    }
    bar->ProgressReset();
    // After a reset, two points far apart on the groove read the same colour.
    QCOMPARE(bar->Picture().pixel(Px(300), Px(100)), bar->Picture().pixel(Px(1500), Px(100)));
  }

  void searchRunsThenListsEveryMatch() {
    // Mode 2 asks for lunar day 5 together with the first sign. The start lies late enough in the
    // range that the search finishes by itself within the wait.
    selected = At(2090, 1, 10, 14, 35);
    SelectMode(2);
    Choose(block->DayList(), "5");
    block->SignList()->setCurrentIndex(0);
    // A click on the link starts the search. The state mark, the stop caption and a playing bar
    // appear, and the results stay hidden until the search ends.
    block->Label70_Click();
    QVERIFY(block->Running());
    QCOMPARE(block->StateMark()->text(), QString("X"));
    QCOMPARE(block->LinkCaption()->text(), QString("Остановить"));
    QVERIFY(block->Bar()->isVisible() && block->Bar()->Playing());
    QVERIFY(block->Results()->isHidden());
    WaitForEnd();
    QVERIFY(block->Bar()->isHidden() && !block->Bar()->Playing());
    QCOMPARE(block->LinkCaption()->text(), QString("Начать поиск"));
    const QList<SerialDate> found = Found();
    QVERIFY(found.size() >= 5);
    QCOMPARE(block->Results()->currentRow(), 0);
    QVERIFY(block->GoToIcon()->isVisible());
    // Sign index 0 in the list is sign 1 as SampleMoment counts it. Each day keeps hour 14 of the
    // selected moment, so days are sampled at the selected time of day.
    for (const SerialDate day : found) {
      const MomentSample sample = SampleMoment(day);
      QCOMPARE(sample.lunarDay, 5);
      QCOMPARE(sample.sign, 1);
      QCOMPARE(day.Fields().hour, 14);
    }
  }

  void stopKeepsTheResultsWithTheFirstSelected() {
    // A sign search from early in the range finds matches quickly. A second click on the same link
    // then stops it.
    selected = At(1900, 1, 1, 12);
    SelectMode(1);
    QSignalSpy finished(block, &DateSearchBlock::finished);
    block->Label70_Click();
    QTRY_VERIFY(block->Results()->count() >= 3);
    block->Label70_Click();  // the same link stops
    QVERIFY(!block->Running());
    QCOMPARE(finished.size(), 1);
    const int kept = block->Results()->count();
    QVERIFY(Found().last() < At(2000, 1, 1));  // far from the end
    QTest::qWait(50);
    QCOMPARE(block->Results()->count(), kept);  // nothing runs on
    QVERIFY(block->Results()->isVisible());
    QCOMPARE(block->Results()->currentRow(), 0);
    QVERIFY(block->GoToIcon()->isVisible());
    QCOMPARE(finished.size(), 1);
  }

  void candidatesFollowAMovedMoment() {
    // The moment moves six hours back once the search has tried a slice.
    const SerialDate early = At(2090, 1, 1, 12), later = At(2090, 1, 1, 6);
    int reads = 0;
    // The moment is read once per day tried. The first kDaysPerSlice reads give hour 12 and every
    // later read gives hour 6, so the first result carries 12 and the last carries 6, while the
    // results stay in ascending order.
    moment = [&] { return ++reads > DateSearchBlock::kDaysPerSlice ? later : early; };
    SelectMode(1);
    block->Label70_Click();
    WaitForEnd();
    const QList<SerialDate> found = Found();
    QVERIFY(!found.isEmpty());
    QCOMPARE(found.first().Fields().hour, 12);
    QCOMPARE(found.last().Fields().hour, 6);
    for (int i = 1; i < found.size(); ++i) QVERIFY(found[i - 1] < found[i]);
    for (const SerialDate day : found) QCOMPARE(SampleMoment(day).sign, 1);
  }

  void daysAreSampledInTheChosenModel() {
    // Lunar day 1 from moonrise in Murmansk: a short search at the range's end.
    const MoonOptions options{false, true, {68.97, 33.08}};
    block->SetMoonOptions(options);
    selected = At(2100, 9, 1, 12);
    SelectMode(0);
    block->Label70_Click();
    WaitForEnd();
    const QList<SerialDate> found = Found();
    QVERIFY(found.size() >= 3);
    for (const SerialDate day : found) {
      QCOMPARE(TraditionalLunarDay(LocalToUniversal(day), options.place).number, 1);
    }
  }

  void modeChangedDuringASearchChangesTheTest() {
    selected = At(2095, 1, 1, 12);
    SelectMode(1);  // sign: about one day in twelve
    block->Label70_Click();
    SelectMode(0);  // lunar day 1 from the first day tried on
    WaitForEnd();
    // Every result must pass the mode-0 test of lunar day 1, so no day matched only by sign may
    // appear.
    for (const SerialDate day : Found()) QCOMPARE(SampleMoment(day).lunarDay, 1);
  }

  void criteriaThatCannotMatchRunToTheEnd_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // Lunar day 31 in mode 0, lunar day 0 in mode 2 and a range from 7 down to 5 in mode 3 can
    // never match. The search must walk to its end and list nothing.
    QTest::newRow("lunar day 31") << 0 << "31"
                                  << "1";
    QTest::newRow("lunar day 0") << 2 << "0"
                                 << "1";
    QTest::newRow("range upside down") << 3 << "7"
                                       << "5";
  }
  void criteriaThatCannotMatchRunToTheEnd() {
    QFETCH(int, mode);
    QFETCH(QString, first);
    QFETCH(QString, last);
    selected = At(2096, 6, 1, 12);
    SelectMode(mode);
    Choose(block->DayList(), first);
    Choose(block->LastDayList(), last);
    block->Label70_Click();
    QVERIFY(block->Running());  // does not end at once
    WaitForEnd();
    QCOMPARE(block->Results()->count(), 0);
    QVERIFY(block->Results()->isVisible());
    // With no matches the results list shows, but the go-to icon stays hidden.
    QVERIFY(block->GoToIcon()->isHidden());
    // The empty list says so, readably inside it.
    QLabel* nothing = block->NothingFound();
    QVERIFY(nothing->isVisible());
    QCOMPARE(nothing->text(), QString("Ничего не найдено"));
    QVERIFY(nothing->fontMetrics().horizontalAdvance(nothing->text()) <= nothing->width());
    // The label must fit its text and lie inside the list's viewport.
    QVERIFY(block->Results()->viewport()->rect().contains(nothing->geometry()));
    // The next search takes it away.
    SelectMode(1);
    block->Label70_Click();
    // Starting a new search hides the label at once. The sign search finds days, so the label is
    // still hidden at the end.
    QVERIFY(nothing->isHidden());
    WaitForEnd();
    QVERIFY(nothing->isHidden());
  }

  void noDaysLeftEndsAtOnce_data() {
    QTest::addColumn<SerialDate>("from");
    QTest::addColumn<bool>("endsAtOnce");
    // Starting on the range's last day at any hour, or at noon the day before, leaves no day to
    // try, so the block is not running right after the click. Starting at 11:00 the day before
    // still runs.
    QTest::newRow("31 December 2100") << At(2100, 12, 31, 0) << true;
    QTest::newRow("31 December 2100 18:00") << At(2100, 12, 31, 18) << true;
    QTest::newRow("half a day before") << At(2100, 12, 30, 12) << true;
    QTest::newRow("more than half a day before") << At(2100, 12, 30, 11) << false;
  }
  void noDaysLeftEndsAtOnce() {
    QFETCH(SerialDate, from);
    QFETCH(bool, endsAtOnce);
    selected = from;
    SelectMode(1);
    block->Label70_Click();
    QCOMPARE(block->Running(), !endsAtOnce);
    WaitForEnd();
    // Whether the search ended at once or ran, the bar is hidden after the end.
    if (endsAtOnce) QCOMPARE(block->Results()->count(), 0);
    QVERIFY(block->Bar()->isHidden());
  }

  void goToReadsTheLineBack_data() {
    QTest::addColumn<SerialDate>("moment");
    QTest::addColumn<QString>("line");
    // A line is the long date, fifty spaces, then the short date. The time is added only when the
    // moment is not midnight.
    QTest::newRow("midnight") << At(2006, 3, 5)
                              << "05 марта 2006" + QString(50, ' ') + "05.03.2006";
    QTest::newRow("14:35") << At(2006, 3, 5, 14, 35)
                           << "05 марта 2006" + QString(50, ' ') + "05.03.2006 14:35:00";
  }
  void goToReadsTheLineBack() {
    QFETCH(SerialDate, moment);
    QFETCH(QString, line);
    QCOMPARE(DateSearchBlock::ResultLine(moment), line);
    QCOMPARE(DateSearchBlock::MomentOfLine(line), std::optional(moment));

    // The item stores the moment's raw value under Qt::UserRole. The go-to click emits
    // goToRequested carrying the current item's moment.
    auto* item = new QListWidgetItem(line, block->Results());
    item->setData(Qt::UserRole, moment.value);
    block->Results()->setCurrentItem(item);
    QSignalSpy goTo(block, &DateSearchBlock::goToRequested);
    block->Image19_Click();
    QCOMPARE(goTo.size(), 1);
    QCOMPARE(goTo[0][0].value<SerialDate>(), moment);
  }

  void hoverTakesFrameThree() {
    for (QWidget* element : {static_cast<QWidget*>(block->StartStopLink()),
                             static_cast<QWidget*>(block->GoToIcon())}) {
      element->show();
      QEvent enter(QEvent::Enter);
      QCoreApplication::sendEvent(element, &enter);
      // Entering either element moves highlight frame 3 around it, three pixels larger on every
      // side.
      QCOMPARE(highlights->Frame(3)->geometry(), element->geometry().adjusted(-3, -3, 3, 3));
    }
  }
};

QTEST_MAIN(DateSearchTest)
#include "date_search_test.moc"
