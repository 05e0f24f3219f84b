// Every text of the main window, the calendar page and the notes editor
// reads on what is really drawn under it (WCAG 2 contrast of 4.5:1 or more):
// on all nine schemes, on black, navy and white of "Другая", under the light
// and a dark system palette, with the highlight frames behind the links.
#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "engine/time_zone.h"
#include "tests/support/dark_palette.h"
#include "tests/support/fresh_window.h"
#include "ui/contrast.h"

using namespace selenar;

Q_DECLARE_METATYPE(QPalette)

namespace {

// The colour the label writes in: its style sheet's, else its palette's.
QColor InkOf(const QLabel* label) {
  static const QRegularExpression sheetColour(R"((?:^|;|\s)color:\s*(#[0-9a-fA-F]{6}))");
  const QRegularExpressionMatch match = sheetColour.match(label->styleSheet());
  if (match.hasMatch()) return QColor(match.captured(1));
  return label->palette().color(label->foregroundRole());
}

// The least contrast between the label's ink and the pixels its text covers,
// drawn with and without the text; 21 when nothing of it shows.
double WorstContrast(QWidget* top, QLabel* label) {
  const QRect area(label->mapTo(top, QPoint(0, 0)), label->size());
  const QImage with = top->grab(area).toImage();
  const QString text = label->text();
  label->setText(QString());
  const QImage without = top->grab(area).toImage();
  label->setText(text);
  const QColor ink = InkOf(label);
  double worst = 21;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) == without.pixel(x, y)) continue;
      worst = std::min(worst, ContrastRatio(ink, QColor(without.pixel(x, y))));
    }
  }
  return worst;
}

}  // namespace

class ContrastWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  QPalette light;
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<MainWindow> window;
  QStringList failures;

  // Every shown text of the window or dialog, the panel's yellow-on-night
  // artwork aside; the links measured over their highlight frame too.
  void CheckTexts(QWidget* top, const QString& where) {
    for (QLabel* label : top->findChildren<QLabel*>()) {
      if (label->text().trimmed().isEmpty() || !label->isVisible()) continue;
      if (label->window() != top || window->Panel()->isAncestorOf(label)) continue;
      Check(top, label, where);
      auto* link = qobject_cast<LinkLabel*>(label->parentWidget());
      if (link && link->property("highlightFrame").isValid() && link->isEnabled()) {
        link->setFocus(Qt::TabFocusReason);  // the frame as on hover
        Check(top, label, where + ", framed");
        link->clearFocus();
      }
    }
  }
  void Check(QWidget* top, QLabel* label, const QString& where) {
    const double ratio = WorstContrast(top, label);
    if (ratio < kReadableContrast) {
      failures << QString("%1: %2 \"%3\" %4:1")
                      .arg(where, label->objectName(), label->text().left(30))
                      .arg(ratio, 0, 'f', 2);
    }
  }

 private slots:
  void initTestCase() { light = QApplication::palette(); }
  void cleanup() {
    window.reset();
    QApplication::setPalette(light);
  }

  void everyTextReads_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<int>("scheme");  // -1: "Другая"
    QTest::addColumn<QColor>("custom");
    for (const bool dark : {false, true}) {
      const QString system = dark ? "dark palette, " : "light palette, ";
      const QPalette palette = dark ? DarkPalette() : QPalette();
      for (int i = 0; i < int(kSchemes.size()); ++i) {
        QTest::newRow(qPrintable(system + kSchemes[std::size_t(i)].caption))
            << palette << i << QColor();
      }
      for (const auto& [name, colour] : {std::pair{"Другая чёрная", QColor(0, 0, 0)},
                                         {"Другая тёмно-синяя", QColor(0, 0, 128)},
                                         {"Другая белая", QColor(255, 255, 255)}}) {
        QTest::newRow(qPrintable(system + name)) << palette << -1 << colour;
      }
    }
  }
  void everyTextReads() {
    QFETCH(QPalette, palette);
    QFETCH(int, scheme);
    QFETCH(QColor, custom);
    if (palette != QPalette()) QApplication::setPalette(palette);
    testing::OpenFreshWindow(folder, store, window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (scheme >= 0) {
      window->mnuc_Click(scheme);
    } else {
      window->chooseColour = [custom](const QColor&, std::array<QRgb, 16>&) { return custom; };
      window->mnucEx_Click();
    }
    failures.clear();

    CheckTexts(window.get(), "description page");

    // The calendar with today, a selected day with a note, and a day after.
    window->Tabs()->SwitchPage(PageTabs::kCalendar);
    const SerialDate today = UniversalToLocal(UniversalNow());
    const int day = today.Fields().day;
    const SerialDate other = today.AddDays(day > 15 ? -3 : 3);
    window->Notes().SaveNote(other, "заметка");
    window->SetTime(other);
    window->ShowCalen();
    CheckTexts(window.get(), "calendar page");
    auto* legend = window->findChild<QWidget*>("Frame5");
    const double legendRatio = ContrastRatio(legend->palette().color(QPalette::WindowText),
                                             legend->palette().color(QPalette::Window));
    if (legendRatio < kReadableContrast) failures << QString("legend %1:1").arg(legendRatio);

    // The notes editor, open over the window.
    QTimer::singleShot(0, [this] {
      QWidget* editor = QApplication::activeModalWidget();
      if (editor == nullptr || !QTest::qWaitForWindowExposed(editor)) return;
      CheckTexts(editor, "notes editor");
      static_cast<QDialog*>(editor)->reject();
    });
    window->EditNote();

    // The composed page and the about page stay white pages with black text.
    for (QWidget* view : {static_cast<QWidget*>(window->Description()->WebBrowser1),
                          static_cast<QWidget*>(window->AboutView())}) {
      const QColor base = view->palette().color(QPalette::Base);
      if (RelativeLuminance(base) < 0.9 ||
          ContrastRatio(view->palette().color(QPalette::Text), base) < kReadableContrast) {
        failures << view->objectName() + " is no light page";
      }
    }
    QVERIFY2(failures.isEmpty(), qPrintable("\n" + failures.join("\n")));
  }
};

QTEST_MAIN(ContrastWindowTest)
#include "contrast_window_test.moc"
