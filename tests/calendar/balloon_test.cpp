// The note balloon on its own: the outline cut from a picture, the colour
// key, the composition of the three pieces, and the balloon's own input.
#include "calendar/balloon.h"

#include <QSignalSpy>
#include <QTest>

#include "calendar/shape_form.h"
#include "ui/art/artwork.h"

using namespace selenar;

namespace {

// Opaque white is the background colour these tests pass to ShapeRegion and ShapeForm. Any pixel
// of another colour, ink or key, belongs to the shape.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kInk = 0xFF204080;

// A picture from rows of characters: '.' white, '#' ink, 'r' the colour key.
QImage Picture(const QStringList& rows) {
  // The image takes its width from the first row and its height from the row count, so every row
  // must be at least as long as the first.
  QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QChar c = rows[y][x];
      // A key pixel is kTransparencyKey made fully opaque. Any character other than '#' or 'r'
      // becomes white.
      image.setPixel(x, y, c == '#' ? kInk : c == 'r' ? 0xFF000000 | kTransparencyKey : kWhite);
    }
  }
  return image;
}

// Builds an expected region as the union of the given rectangles, for shapes that are not a single
// rectangle.
QRegion Rects(const QList<QRect>& rects) {
  QRegion region;
  for (const QRect& rect : rects) region += rect;
  return region;
}

}  // namespace

// Lets the data columns below carry an optional region, where an empty optional means ShapeRegion
// found nothing to keep.
Q_DECLARE_METATYPE(std::optional<QRegion>)

class BalloonTest : public QObject {
  Q_OBJECT

 private slots:
  // The rows fix the coordinate rule: the pixel at column x of row y lands at (x + 1 + offset.x, y
  // + 1 + offset.y), and a run that reaches the image's last column drops that column. The ink at
  // (2, 1) with offset (10, 20) gives (13, 22). In "..###" the run over columns 2 to 4 of five
  // gives only columns 3 and 4.
  void shapeRegion_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<std::optional<QRegion>>("expected");
    QTest::newRow("all white: no region")
        << QStringList{"...", "..."} << QPoint(0, 0) << std::optional<QRegion>();
    QTest::newRow("no white: the rectangle less its last column")
        << QStringList{"####", "####", "####"} << QPoint(0, 0)
        << std::optional<QRegion>(QRegion(1, 1, 3, 3));
    QTest::newRow("one opaque pixel, counted from 1 and offset")
        << QStringList{"....", "..#.", "...."} << QPoint(10, 20)
        << std::optional<QRegion>(QRegion(13, 22, 1, 1));
    QTest::newRow("two runs in one row")
        << QStringList{"##..###."} << QPoint(0, 0)
        << std::optional<QRegion>(Rects({{1, 1, 2, 1}, {5, 1, 3, 1}}));
    QTest::newRow("a run to the right edge stops before the last column")
        << QStringList{"..###"} << QPoint(0, 0) << std::optional<QRegion>(QRegion(3, 1, 2, 1));
    QTest::newRow("rows of different runs")
        << QStringList{".#..", "###."} << QPoint(0, 0)
        << std::optional<QRegion>(Rects({{2, 1, 1, 1}, {1, 2, 3, 1}}));
  }
  // Presence is compared first, so a missing region and an empty one differ. The values are
  // compared only when there is a region to read.
  void shapeRegion() {
    QFETCH(QStringList, rows);
    QFETCH(QPoint, offset);
    QFETCH(std::optional<QRegion>, expected);
    const std::optional<QRegion> region = ShapeRegion(Picture(rows), qRgb(255, 255, 255), offset);
    QCOMPARE(region.has_value(), expected.has_value());
    if (region) QCOMPARE(*region, *expected);
  }

  // The ink lies at columns 1 to 4 of rows 1 and 2, so after the one-pixel shift the outline
  // covers columns 2 to 5 of rows 2 and 3. The key pixel is not white, so ShapeForm keeps it
  // inside.
  void shapeFormMasksTheWindowAndTheKeyColourIsCut() {
    QWidget window;
    window.resize(6, 4);
    QLabel box(&window);
    box.setPixmap(QPixmap::fromImage(Picture({"......", ".#r##.", ".####.", "......"})));
    box.setGeometry(0, 0, 6, 4);
    ShapeForm(&window, &box, qRgb(255, 255, 255));
    QCOMPARE(window.mask(), Rects({{2, 2, 4, 1}, {2, 3, 4, 1}}));
    box.move(1, 1);
    // Moving the box leaves ShapeForm's outline where it was. SetTranslucent takes 220 as an
    // alpha, so the opacity becomes 220 / 255.
    QVERIFY(SetTranslucent(&window, 220));
    QCOMPARE(window.windowOpacity(), 220 / 255.0);
    // The key pixel, drawn at (3, 2) once the box sits at (1, 1), is cut out.
    QCOMPARE(window.mask(), Rects({{2, 2, 1, 1}, {4, 2, 2, 1}, {2, 3, 4, 1}}));

    // A picture of white only lifts the outline: the whole window shows.
    box.move(0, 0);
    box.setPixmap(QPixmap::fromImage(Picture({"......", "......"})));
    ShapeForm(&window, &box, qRgb(255, 255, 255));
    QVERIFY(window.mask().isEmpty());
    // SetTranslucent returns false when given a null window.
    QVERIFY(!SetTranslucent(nullptr, 220));
  }

  void titles() {
    // The time of day in the date appears in neither title. The two titles differ only in which
    // side of the date their words stand.
    const SerialDate date = SerialDate::FromFields(2006, 3, 5, 14, 35);
    QCOMPARE(Balon::ReminderTitle(date), QString("Заметки на 5 марта 2006"));
    QCOMPARE(Balon::PreviewTitle(date), QString("5 марта 2006 - заметки"));
  }

  void theBottomPieceSitsUnderTheText_data() {
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << 1;
    QTest::newRow("forty lines") << 40;
  }
  void theBottomPieceSitsUnderTheText() {
    QFETCH(int, lines);
    QStringList note;
    for (int i = 1; i <= lines; ++i) note << QString("Строка %1").arg(i);
    Balon balloon(nullptr);
    // A height cap of 10000 leaves even forty lines uncut, so the text shows whole and the picture
    // grows with it.
    balloon.Compose("Заметки на 5 марта 2006", note.join('\n'), 10000);
    const QLabel* text = balloon.Text();
    QCOMPARE(text->text(), note.join('\n'));
    QCOMPARE(text->y(), art::kBalloonTopHeight);
    // The text label starts right below the top piece and is tall enough for every line. The
    // picture's height is therefore top + text + bottom.
    QVERIFY(text->height() >= lines * text->fontMetrics().height());
    const QImage picture = balloon.Picture()->pixmap().toImage();
    QCOMPARE(picture.height(), art::kBalloonTopHeight + text->height() + art::kBalloonBottomHeight);
    // The bottom piece begins right under the text.
    const QImage bottom = art::BalloonBottom();
    QCOMPARE(picture.copy(0, picture.height() - bottom.height(), bottom.width(), bottom.height()),
             bottom);
    // The last row of the text band comes from the middle piece, checked at column 100 against
    // that piece's first row.
    QCOMPARE(picture.pixel(100, art::kBalloonTopHeight + text->height() - 1),
             art::BalloonMiddle().pixel(100, 0));
    // The picture lies one pixel into the window, over its outline.
    QCOMPARE(balloon.Picture()->pos(), QPoint(1, 1));
    // The window is one pixel larger than the picture in each direction, matching the one-pixel
    // shift that ShapeRegion gives the outline.
    QCOMPARE(balloon.size(), picture.size() + QSize(1, 1));
    QCOMPARE(balloon.mask().boundingRect().bottom(), picture.height() - 1);
    // The outline follows the picture: the tail's tip and the body's
    // rounded corners are in, the white corners beside them are not.
    QVERIFY(!balloon.mask().contains(QPoint(1, 1)));
    QVERIFY(balloon.mask().contains(QPoint(100, art::kBalloonTopHeight + 1)));
    QVERIFY(!balloon.mask().contains(QPoint(1, picture.height())));
  }

  void aLongNoteIsCutToTheHeightAllowed() {
    Balon balloon(nullptr);
    const QString note = QString("Очень длинная заметка ").repeated(230);  // over 5,000 characters
    // A cap of 400 cannot fit the note, so the text is cut and ends with an ellipsis. Its first
    // line is still the note's opening, so wrapping inserts newlines without dropping the start.
    balloon.Compose("Заметки на 5 марта 2006", note, 400);
    QVERIFY(balloon.height() <= 400);
    QVERIFY(balloon.Text()->text().endsWith(QChar(0x2026)));
    QVERIFY(note.startsWith(balloon.Text()->text().section('\n', 0, 0)));
    const QImage picture = balloon.Picture()->pixmap().toImage();
    // The picture is rebuilt for the cut text, not for the full note.
    QCOMPARE(picture.height(),
             art::kBalloonTopHeight + balloon.Text()->height() + art::kBalloonBottomHeight);

    // A word longer than a line is broken, not run out of the balloon.
    balloon.Compose("x", QString(300, 'W'), 400);
    const QStringList lines = balloon.Text()->text().split('\n');
    QVERIFY(lines.size() > 1);
    for (const QString& line : lines) {
      QVERIFY(balloon.Text()->fontMetrics().horizontalAdvance(line) <= balloon.Text()->width());
    }
  }

  void aNoteIsShownAsPlainText() {
    Balon balloon(nullptr);
    // The markup and the bare ampersand stay literal because the label shows plain text.
    balloon.Compose("Заметки", "<b>жирный</b> & <i>", 1000);
    QCOMPARE(balloon.Text()->textFormat(), Qt::PlainText);
    QCOMPARE(balloon.Text()->text(), QString("<b>жирный</b> & <i>"));
  }

  void aLongTitleIsShownWhole_data() {
    QTest::addColumn<QString>("title");
    QTest::newRow("reminder") << "Заметки на 30 сентября 2006";
    QTest::newRow("reminder, 28 September") << "Заметки на 28 сентября 2026";
    QTest::newRow("preview") << "30 декабря 2026 - заметки";
    QTest::newRow("short") << "Заметки на 1 мая 2026";
  }
  // Whole, and inside the band: clear of the sheet on its left and of the
  // balloon's border on its right.
  void aLongTitleIsShownWhole() {
    QFETCH(QString, title);
    Balon balloon(nullptr);
    balloon.Compose(title, "x", 1000);
    QLabel* label = balloon.Title();
    QCOMPARE(label->text(), title);
    // The check uses the title's own advance rather than the label's width. The label may be wider
    // than the band, as long as the text ends inside it.
    const int advance = label->fontMetrics().horizontalAdvance(title);
    QVERIFY(advance <= label->width());
    QVERIFY2(label->x() >= art::kBalloonTitleLeft, qPrintable(QString::number(label->x())));
    QVERIFY2(label->x() + advance <= art::kBalloonTitleRight,
             qPrintable(QString::number(label->x() + advance)));
  }

  // A click on the text raises clicked and then closes the balloon, raising closed. Another key
  // does nothing. Escape closes the balloon without counting as a click.
  void aClickClosesAndEscapeCloses() {
    Balon balloon(nullptr);
    balloon.Compose("Заметки", "текст", 1000);
    balloon.show();
    QSignalSpy clicked(&balloon, &Balon::clicked);
    QSignalSpy closed(&balloon, &Balon::closed);
    QTest::mouseClick(balloon.Text(), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(closed.count(), 1);
    QVERIFY(balloon.isHidden());

    balloon.show();
    QTest::keyClick(&balloon, Qt::Key_A);
    QVERIFY(balloon.isVisible());
    QTest::keyClick(&balloon, Qt::Key_Escape);
    QVERIFY(balloon.isHidden());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(closed.count(), 2);
  }
};

QTEST_MAIN(BalloonTest)
#include "balloon_test.moc"
