// Hostile package fragments must still give a shown page, and soon: each
// case below once froze the window for minutes or overflowed the stack.
// Timings are printed; their budgets live in bench/.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "pages/description_page.h"
#include "tests/support/watchdog.h"
#include "tests/support/zip_fixture.h"

using namespace selenar;
using namespace std::chrono_literals;

namespace {

QByteArray Repeated(const QByteArray& piece, qsizetype times) { return piece.repeated(times); }

}  // namespace

class HostilePageTest : public QObject {
  Q_OBJECT

 private:
  // Each row writes under its own subfolder named after its data tag, so packages and page files
  // never mix between rows.
  QTemporaryDir root;

 private slots:
  void hostileFragmentIsShown_data() {
    QTest::addColumn<QByteArray>("fragment");
    // Every row below is one member's entire text, far past any depth or size that ordinary pages
    // use.
    QTest::newRow("700 nested tables") << Repeated("<table><tr><td>", 700) + "deep";
    QTest::newRow("300 nested tables") << Repeated("<table border=1><tr><td>x", 300);
    QTest::newRow("huge cellpadding")
        << QByteArray("<table cellpadding=\"1000000000\"><tr><td>x</td></tr></table>");
    QTest::newRow("huge colspan and width") << QByteArray(
        "<table width=\"999999999\"><tr><td colspan=\"1000000000\">x</td></tr>"
        "</table><hr size=\"999999999\"><font size=\"+999999\">y</font>");
    QTest::newRow("huge sizes in styles")
        << QByteArray("<p style=\"margin-top:999999999px; font-size:99999999pt\">x</p>");
    QTest::newRow("20k nested div") << Repeated("<div>", 20000) + "deep";
    QTest::newRow("100k nested li") << Repeated("<li>", 100000) + "deep";
    QTest::newRow("100k nested ul li") << Repeated("<ul><li>", 100000);
    QTest::newRow("deep div, then stray end tags")
        << Repeated("<div>", 26000) + Repeated("</span>", 18000);
    QTest::newRow("60k attributes") << "<p " + Repeated("a=1 ", 60000) + ">x</p>";
    QTest::newRow("one 1 MiB word") << QByteArray(1024 * 1024, 'w');
    // 4194304 / 3 = 1398101 repetitions, which gives 4194303 bytes.
    QTest::newRow("4 MiB of 8pt") << Repeated("8pt", 4 * 1024 * 1024 / 3);
  }
  void hostileFragmentIsShown() {
    QFETCH(QByteArray, fragment);
    const QString data = root.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(data));
    // A normal second member follows the hostile one, so the test can see that later fragments are
    // still rendered.
    QVERIFY(test::WriteZip(data + "/Topic.spk",
                           {{"md_01.htm", fragment}, {"z_01.htm", "<p>after</p>"}}));
    QWidget host;
    host.resize(600, 500);
    HighlightFrames frames(&host, Qt::yellow, Qt::blue);
    auto* page = new DescriptionPage(&host, &frames, data + "/user/Current_page.html");
    // The page reads its package from the row's folder and writes its page file under "user"
    // there.
    page->FillTopics(data, 0);
    host.show();

    QElapsedTimer timer;
    timer.start();
    {
      // The scope covers showing, layout and painting, which are the steps whose time is measured.
      const test::Watchdog watchdog(QTest::currentDataTag(), 60s);
      QVERIFY(page->ShowHtml({1, 1, 1, 1, 1}, "15.03.2006"));
      // Lay the whole page out and paint it, as the window would.
      page->WebBrowser1->document()->documentLayout()->documentSize();
      page->WebBrowser1->viewport()->grab();
    }
    // The time is only printed here, never compared.
    qInfo("%s: shown in %lld ms", QTest::currentDataTag(), timer.elapsed());
    QVERIFY(page->WebBrowser1->isVisible());
    const QString text = page->WebBrowser1->toPlainText();
    // "Topic" is the package's name, taken from Topic.spk, and it appears after the date.
    QVERIFY(text.contains("15.03.2006 - Topic"));
    QVERIFY(text.contains("after"));  // the fragments after it still show

    // The page file keeps the whole fragment, uncut.
    QVERIFY(QFileInfo(data + "/user/Current_page.html").size() > fragment.size());
  }
};

QTEST_MAIN(HostilePageTest)
#include "hostile_page_test.moc"
