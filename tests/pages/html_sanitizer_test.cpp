// What the view is given: shipped pages pass with their look, hostile ones
// come out whitelisted, shallow and clamped.
#include "pages/html_sanitizer.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace selenar;

namespace {

QString ReadUtf8(const QString& path) {
  QFile file(path);
  // Gives an empty string when the file cannot be opened.
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text of a document with the look of every run of it; white space at
// the ends of runs does not show.
QStringList Runs(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  QStringList runs;
  // Walks every block, then every fragment within it. Each run records text, point size, boldness
  // and colour name, so a sanitizer change that alters any of these changes the list.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      const QString text = it.fragment().text().trimmed();
      // Fragments that are only white space are skipped, so white space added or dropped between
      // elements does not count as a change of look.
      if (text.isEmpty()) continue;
      runs << QString("%1|%2|%3|%4")
                  .arg(text)
                  .arg(format.font().pointSizeF())
                  .arg(format.font().bold())
                  .arg(format.foreground().color().name());
    }
  }
  return runs;
}

int LongestWord(const QString& text) {
  int longest = 0;
  // Zero-width space (U+200B) counts as a word break just like white space, so the pieces the
  // sanitizer splits long words into are measured separately.
  for (const QString& word : text.split(QRegularExpression("[\\s\\x{200B}]"))) {
    longest = std::max(longest, int(word.size()));
  }
  return longest;
}

}  // namespace

class HtmlSanitizerTest : public QObject {
  Q_OBJECT

 private slots:
  void shippedPagesLookTheSame() {
    QStringList files{QString(SELENAR_DATA_SOURCES) + "/aboutpage.html"};
    QDirIterator it(QString(SELENAR_DATA_SOURCES) + "/packages", {"*.htm"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    // Requiring more than 100 pages keeps an empty or wrong data path from passing with nothing
    // checked.
    QVERIFY(files.size() > 100);
    for (const QString& file : files) {
      const QString html = ReadUtf8(file);
      // Each shipped page must render to the same runs after sanitizing as it does raw.
      const QStringList sanitized = Runs(SanitizedPage({html}));
      const QStringList raw = Runs(html);
      QVERIFY2(sanitized == raw,
               qPrintable(file + "\n" + sanitized.join("\n") + "\n---\n" + raw.join("\n")));
    }
  }

  // Each row holds an input, a substring that must appear in the output, and one that must not
  // appear in any letter case.
  void hostileMarkup_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("kept");     // must be in the output
    QTest::addColumn<QString>("dropped");  // must not
    QTest::newRow("script") << "<script>alert(1)</script><p>a</p>"
                            << "<p>a</p>"
                            << "alert";
    QTest::newRow("event handler") << "<p onclick=\"x()\">a</p>"
                                   << "<p>a</p>"
                                   << "onclick";
    QTest::newRow("unknown element keeps its text") << "<blink>hi</blink>"
                                                    << "hi"
                                                    << "blink";
    // An empty "kept" value always matches, so this row only checks that the picture is gone.
    QTest::newRow("picture") << "<img src=\"a.png\" width=\"999999999\">"
                             << ""
                             << "img";
    QTest::newRow("cellpadding")
        << "<table cellpadding=\"1000000000\" cellspacing=\"-5\"><tr><td>x</td></tr></table>"
        << "<table cellpadding=\"30\">"
        << "1000000000";
    QTest::newRow("colspan")
        << "<table><tr><td colspan=\"99999999999999999999\">x</td></tr></table>"
        << "<td colspan=\"50\">"
        << "9999";
    QTest::newRow("width in pixels") << "<table width=\"999999999\"></table>"
                                     << "<table width=\"2000\">"
                                     << "9999";
    QTest::newRow("width in percent") << "<table width=\"150%\"></table>"
                                      << "<table width=\"100%\">"
                                      << "150";
    QTest::newRow("font size")
        << "<font size=\"+99\" color=\"#1F3A68\">a</font><font size=\"0\">b</font>"
        << "<font size=\"+6\" color=\"#1F3A68\">a</font><font size=\"1\">b</font>"
        << "99";
    QTest::newRow("colour that is not one") << "<font color=\"red;background:url(x)\">a</font>"
                                            << "<font>a</font>"
                                            << "url";
    QTest::newRow("style numbers")
        << "<p style=\"margin-top:99999999px; font-size:999.5pt; line-height:700%\">a</p>"
        << "margin-top:600px; font-size:72pt; line-height:600%"
        << "9999";
    QTest::newRow("links")
        << "<a href=\"javascript:x()\">a</a><a href=\"https://example.org/\">b</a>"
        << "<a>a</a><a href=\"https://example.org/\">b</a>"
        << "javascript";
    QTest::newRow("style sheet")
        << "<style><!--\np.big { margin: 12345678px }\n--></style><p class=\"big\">a</p>"
        << "<style>\np.big { margin: 600px }\n\n</style>"
        << "<!--";
    QTest::newRow("script after a sheet") << "<style>p{}</style><script>bad()</script><p>a</p>"
                                          << "<p>a</p>"
                                          << "bad";
    QTest::newRow("text is escaped") << "<p>&lt;script&gt;</p>"
                                     << "<p>&lt;script&gt;</p>"
                                     << "<script";
    QTest::newRow("declared charset is ignored")
        << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
           "<p>Пятый день</p>"
        << "<p>Пятый день</p>"
        << "meta";
  }
  void hostileMarkup() {
    QFETCH(QString, in);
    QFETCH(QString, kept);
    QFETCH(QString, dropped);
    const QString out = SanitizedPage({in});
    QVERIFY2(out.contains(kept), qPrintable(out));
    // Checking without regard to case also catches upper-case forms such as "<SCRIPT".
    QVERIFY2(!out.contains(dropped, Qt::CaseInsensitive), qPrintable(out));
  }

  void nestingIsCut() {
    const QString out = SanitizedPage({QString("<div>").repeated(100) + "deep"});
    // Of 100 nested divs, kMaxNesting open tags are kept and each of them is closed; the text
    // inside still shows.
    QCOMPARE(out.count("<div>"), kMaxNesting);
    QCOMPARE(out.count("</div>"), kMaxNesting);
    QVERIFY(out.contains("deep"));
    // Past hundreds of open elements the rest of a fragment is left out.
    const QString absurd = SanitizedPage({QString("<div>").repeated(1000) + "lost", "<p>next</p>"});
    QVERIFY(!absurd.contains("lost"));
    QVERIFY(absurd.contains("<p>next</p>"));
    // Nesting across fragments never adds up: each starts at the top again.
    const QString two =
        SanitizedPage({"<table><tr><td>" + QString("<b>").repeated(20) + "a", "<p>b</p>"});
    // The table is closed before the next fragment begins. table, tr and td take three of the
    // kMaxNesting levels, which leaves kMaxNesting - 3 for the b elements.
    QVERIFY(two.indexOf("</table>") < two.indexOf("<p>b</p>"));
    QCOMPARE(two.count("<b>"), kMaxNesting - 3);
  }

  void longWordsAreBroken() {
    const QString word(1000, 'w');
    const QString out =
        SanitizedPage({"<p>" + word + " short <b>" + word + "</b>" + word + "</p>"});
    QTextDocument document;
    document.setHtml(out);
    // Three 1000-letter words plus " short " (7 characters) make 3007 characters once the
    // zero-width spaces are removed, so no text is lost. The b-word and the last word join into
    // 2000 letters, which are broken as well.
    QCOMPARE(document.toPlainText().remove(QChar(0x200B)).size(), 3 * 1000 + 7);
    QCOMPARE(LongestWord(document.toPlainText()), kMaxWordLength);
    const QString plain = "<p>" + QString("слово ").repeated(100) + "</p>";
    // Five-letter words stay whole, with no break inserted.
    QVERIFY(!SanitizedPage({plain}).contains(QChar(0x200B)));
  }

  void fragmentsAreCapped() {
    // About 4 Mi characters are capped at kMaxFragmentLength. The small slack leaves room for the
    // text of the next fragment, which must still follow.
    const QString huge = QString("abc ").repeated(1024 * 1024);
    QTextDocument document;
    document.setHtml(SanitizedPage({huge, "<p>next</p>"}));
    const QString text = document.toPlainText();
    QVERIFY(text.size() <= kMaxFragmentLength + 10);
    QVERIFY(text.endsWith("next"));
  }
};

QTEST_MAIN(HtmlSanitizerTest)
#include "html_sanitizer_test.moc"
