// Contrast ratios (WCAG 2) and the choice of a readable text colour.
#include "ui/contrast.h"

#include <QLabel>
#include <QTest>

#include "ui/colour_scheme.h"

using namespace selenar;

class ContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void ratios() {
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(Qt::white, Qt::white), 1.0);
    // Sunday's red on the page colour of "Красная": the fault that was seen.
    const QColor redPage = DeriveScheme(kSchemes[3].colour, QPalette()).page;
    QVERIFY(qAbs(ContrastRatio(QColor(192, 0, 0), redPage) - 3.5) < 0.1);
  }

  void readableText_data() {
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    QTest::newRow("red on white stays") << QColor(192, 0, 0) << QColor(255, 255, 255) << true;
    QTest::newRow("red on pink darkens") << QColor(192, 0, 0) << QColor(236, 175, 175) << false;
    QTest::newRow("navy on dark grey lightens") << QColor(0, 0, 128) << QColor(47, 47, 47) << false;
    QTest::newRow("white on light grey") << QColor(255, 255, 255) << QColor(191, 191, 191) << false;
    QTest::newRow("black on navy") << QColor(0, 0, 0) << QColor(0, 0, 128) << false;
  }
  void readableText() {
    QFETCH(QColor, preferred);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    const QColor chosen = ReadableText(preferred, {background});
    QCOMPARE(chosen == preferred, kept);
    QVERIFY(ContrastRatio(chosen, background) >= kReadableContrast);
  }

  void aDarkerRedStaysRed() {
    const QColor chosen = ReadableText(QColor(192, 0, 0), {QColor(236, 175, 175)});
    QVERIFY(chosen.red() > 2 * chosen.green() && chosen.red() > 0);
  }

  void aGradientAcrossTheGreysGetsAPlate() {
    // The green gradient: neither black nor white reads on all its rows.
    const QList<QColor> rows = StripColours(DrawGrad(QColor(0, 128, 0)));
    QLabel caption("Поиск даты");
    caption.setAlignment(Qt::AlignCenter);
    caption.setGeometry(0, 0, 300, 26);
    SetReadableTextOrPlate(&caption, Qt::black, rows);
    QVERIFY(caption.autoFillBackground());
    // The plate is as wide as the text, not the bar, and stays centred.
    const int text = caption.fontMetrics().horizontalAdvance(caption.text());
    QVERIFY(caption.width() >= text && caption.width() < 300);
    QCOMPARE(caption.geometry().center().x(), QRect(0, 0, 300, 26).center().x());
    const QPalette palette = caption.palette();
    QVERIFY(ContrastRatio(palette.color(QPalette::WindowText), palette.color(QPalette::Window)) >=
            kReadableContrast);
    // A grey gradient needs none.
    SetReadableTextOrPlate(&caption, Qt::black, StripColours(DrawGrad(QColor(224, 224, 224))));
    QVERIFY(!caption.autoFillBackground());
    QCOMPARE(caption.geometry(), QRect(0, 0, 300, 26));
  }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
