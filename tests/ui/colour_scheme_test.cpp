// Scheme colours derived from a base colour, and the gradient strip.
#include "ui/colour_scheme.h"

#include <QTest>

using namespace selenar;

Q_DECLARE_METATYPE(QColor)

class ColourSchemeTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row names a scheme by its index into kSchemes, with the border, page and tab colours
  // expected from that scheme's base colour.
  void derivedColours_data() {
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QColor>("page");
    QTest::addColumn<QColor>("tab");
    QTest::newRow("Зеленая") << 2 << QColor(0, 96, 0) << QColor(175, 215, 175)
                             << QColor(64, 160, 64);
    QTest::newRow("Желтая") << 5 << QColor(191, 191, 96) << QColor(255, 255, 215)
                            << QColor(255, 255, 160);
    QTest::newRow("Темно-серая") << 6 << QColor(96, 96, 96) << QColor(215, 215, 215)
                                 << QColor(160, 160, 160);
    QTest::newRow("Металлик") << 8 << QColor(168, 168, 168) << QColor(245, 245, 245)
                              << QColor(232, 232, 232);
  }

  void derivedColours() {
    QFETCH(int, scheme);
    // A default palette is passed, so any scheme whose colour is a system code resolves through
    // the default system colours.
    const SchemeColours colours = DeriveScheme(kSchemes[std::size_t(scheme)].colour, QPalette());
    QTEST(colours.border, "border");
    QTEST(colours.page, "page");
    QTEST(colours.tab, "tab");
  }

  // The rows of the 30 by 30 strip run from the lightest at row 0 to the darkest at row 29. For
  // the green scheme, the bottom row is (0, 128, 0) and the top row is (56, 184, 56).
  void gradientRows_data() {
    QTest::addColumn<int>("scheme");
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Зеленая bottom") << 2 << 29 << QColor(0, 128, 0);
    QTest::newRow("Зеленая middle") << 2 << 15 << QColor(14, 142, 14);
    QTest::newRow("Зеленая top") << 2 << 0 << QColor(56, 184, 56);
    // Red and green reach the cap at once and stay there.
    QTest::newRow("Желтая bottom") << 5 << 29 << QColor(255, 255, 128);
    QTest::newRow("Желтая top") << 5 << 0 << QColor(255, 255, 184);
  }

  void gradientRows() {
    QFETCH(int, scheme);
    QFETCH(int, row);
    const QImage strip = DrawGrad(ResolveColour(kSchemes[std::size_t(scheme)].colour, QPalette()));
    QCOMPARE(strip.size(), QSize(30, 30));
    QTEST(strip.pixelColor(0, row), "colour");
    // Each row is one solid colour, checked at the left and right edges.
    QCOMPARE(strip.pixelColor(29, row), strip.pixelColor(0, row));
  }

  void systemCodesResolveThroughThePalette() {
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::Highlight, QColor(40, 50, 60));
    // This negative code is not a plain colour: it resolves to the palette's Button colour.
    QCOMPARE(ResolveColour(-2147483633, palette), QColor(10, 20, 30));
    QCOMPARE(ResolveColour(kSystemHighlight, palette), QColor(40, 50, 60));
    // Red in the low byte.
    QCOMPARE(ResolveColour(0x0080FF, palette), QColor(255, 128, 0));
    // ColourValue packs the colour back into the same byte order, so the two calls round-trip.
    QCOMPARE(ColourValue(QColor(255, 128, 0)), 0x0080FF);
    // The hover colour comes from the highlight colour, whatever the base.
    const SchemeColours colours = DeriveScheme(0x008000, palette);
    // The hover border is the palette's highlight colour, although the base colour here is green.
    QCOMPARE(colours.hoverBorder, QColor(40, 50, 60));
    QCOMPARE(colours.hover, QColor(187, 190, 194));
  }
};

QTEST_MAIN(ColourSchemeTest)
#include "colour_scheme_test.moc"
