// The day page: topics and their arrows, the page file, font sizes, the
// title's topic text and the description view.
#include "pages/day_page.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "pages/description_page.h"
#include "pages/topic_list.h"
#include "pages/windows1251.h"
#include "tests/support/zip_fixture.h"

using namespace selenar;
using test::WriteZip;

namespace {

// Encodes UTF-8 text as the Windows-1251 bytes used for package members and expected page
// contents; the conversion result is dereferenced, so the tests pass only text that converts.
QByteArray Cp1251(const char* utf8) { return *ToWindows1251(QString::fromUtf8(utf8)); }

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  // An unreadable file yields a marker that no expected content matches, so the comparison fails
  // visibly instead of comparing empty bytes.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Receives the links the view hands to the system browser.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  // Every URL delivered through the open slot, in arrival order.
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls << url; }
};

}  // namespace

// A Qt Test fixture. init and cleanup run around every test slot, so each test starts with a fresh
// host window, fresh highlight frames and a fresh DescriptionPage, and with the user folder
// removed.
class DayPageTest : public QObject {
  Q_OBJECT

 private:
  // A temporary root holding both the package folder and the user folder; QTemporaryDir removes it
  // when the fixture is destroyed.
  QTemporaryDir root;
  QString data;      // the packages
  QString pagePath;  // the page file, beside it the members being read
  std::unique_ptr<QWidget> host;
  std::unique_ptr<HighlightFrames> frames;
  // The page is created with host as its first argument, and the fixture never deletes it.
  DescriptionPage* page = nullptr;

  // Rebuilds the package folder from scratch. Each name becomes a zip with one member, md_01.htm,
  // whose paragraph is the package's file name, so a shown page reveals which package it came
  // from.
  void MakePackages(const QStringList& names) {
    QDir(data).removeRecursively();
    QVERIFY(QDir().mkpath(data));
    for (const QString& name : names) {
      QVERIFY(WriteZip(data + "/" + name, {{"md_01.htm", "<p>" + name.toUtf8() + "</p>"}}));
    }
  }

 private slots:
  // user is removed both as a file and as a folder, because unwritableUserFolder can leave either
  // one behind.
  void init() {
    data = root.filePath("data");
    pagePath = root.filePath("user/Current_page.html");
    QFile::remove(root.filePath("user"));
    QDir(root.filePath("user")).removeRecursively();
    host = std::make_unique<QWidget>();
    host->resize(600, 500);
    frames = std::make_unique<HighlightFrames>(host.get(), Qt::yellow, Qt::blue);
    page = new DescriptionPage(host.get(), frames.get(), pagePath);
    host->show();
  }
  void cleanup() {
    // The frames are released while host still exists, since they were built with host as their
    // widget.
    frames.reset();
    host.reset();
  }

  void topicsAreSortedAndHiddenOnesListed() {
    MakePackages({"Beta.spk", "alpha.spk", ".hidden.spk", "Upper.SPK", "notes.txt"});
    QVERIFY(QDir(data).mkdir("Folder.spk"));
    // Only names ending in lower-case .spk become topics, folders are skipped, and the extension
    // is dropped. Names starting with a dot are kept, and the sort ignores case.
    QCOMPARE(ListTopics(data), (QStringList{".hidden", "alpha", "Beta"}));
    QCOMPARE(PackagePath(data, "Beta"), data + "/Beta.spk");
  }

  void storedCategoryAndArrows() {
    MakePackages({"Gamma.spk", "Alpha.spk", "Beta.spk"});
    QSignalSpy chosen(page, &DescriptionPage::topicChosen);
    QSignalSpy balloon(page, &DescriptionPage::closeBalloon);

    page->FillTopics(data, 7);  // no such index: the first topic
    QCOMPARE(page->SelectedTopic(), 0);
    // Topics are sorted, so index 0 is Alpha even though Gamma was written first.
    QCOMPARE(page->packagePath, data + "/Alpha.spk");
    page->FillTopics(data, 2);
    QCOMPARE(page->SelectedTopic(), 2);
    QCOMPARE(page->packagePath, data + "/Gamma.spk");

    chosen.clear();
    QTest::mousePress(page->nextTopicArrow, Qt::LeftButton);  // past the last: the first
    QCOMPARE(page->SelectedTopic(), 0);
    QTest::mousePress(page->previousTopicArrow, Qt::LeftButton);  // before the first: the last
    QCOMPARE(page->SelectedTopic(), 2);
    QTest::mousePress(page->previousTopicArrow, Qt::LeftButton);
    QCOMPARE(page->packagePath, data + "/Beta.spk");
    // Each of the three arrow presses both chose a topic and asked for the balloon to close.
    QCOMPARE(chosen.count(), 3);
    QCOMPARE(balloon.count(), 3);

    frames->HideCur();  // the arrows take highlight frame 1
    // Entering the arrow moves highlight frame 1 into the arrow's parent so that it surrounds the
    // arrow.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(page->nextTopicArrow, &enter);
    QCOMPARE(frames->Frame(1)->parentWidget(), page->nextTopicArrow->parentWidget());
    QVERIFY(frames->Frame(1)->geometry().contains(page->nextTopicArrow->geometry()));
  }

  void singleAndNoPackage() {
    MakePackages({"Only.spk"});
    page->FillTopics(data, 0);
    QSignalSpy chosen(page, &DescriptionPage::topicChosen);
    QSignalSpy balloon(page, &DescriptionPage::closeBalloon);
    // With a single topic the arrows change nothing, but each press still closes the balloon.
    page->NextTopic();
    page->PreviousTopic();
    QCOMPARE(page->SelectedTopic(), 0);
    QCOMPARE(chosen.count(), 0);  // the page is not recomposed
    QCOMPARE(balloon.count(), 2);

    MakePackages({});
    page->FillTopics(data, 0);
    // An empty folder leaves no selection, reported as -1, and the arrows then emit nothing.
    QCOMPARE(page->SelectedTopic(), -1);
    page->NextTopic();
    page->PreviousTopic();
    QCOMPARE(chosen.count(), 0);
  }

  void noUsablePackageMeansTheAboutPage() {
    MakePackages({".Hidden.spk", "Plain.spk"});
    page->FillTopics(data, 0);  // the hidden one sorts first and is offered
    QCOMPARE(page->Combo7->currentText(), QString(".Hidden"));
    // The hidden package is listed and selected, but ShowHtml refuses it; moving to Plain makes it
    // succeed.
    QVERIFY(!page->ShowHtml({1, 1, 1, 1, 1}, "15.03.2006"));
    page->NextTopic();
    QVERIFY(page->ShowHtml({1, 1, 1, 1, 1}, "15.03.2006"));
    QVERIFY(QFile::remove(data + "/Plain.spk"));  // gone while the program runs
    // A package removed after listing is refused rather than shown from the earlier listing.
    QVERIFY(!page->ShowHtml({1, 1, 1, 1, 1}, "15.03.2006"));
    // A path of spaces only counts as no package.
    page->packagePath = "   ";
    QVERIFY(!page->ShowHtml({1, 1, 1, 1, 1}, "15.03.2006"));
  }

  void pageFileBytes() {
    QDir(data).removeRecursively();
    QVERIFY(QDir().mkpath(data));
    const QByteArray md = Cp1251("<p style=\"font-size:8.0pt\">Пятый день</p>");
    const QByteArray z = Cp1251("<p><font size=\"2\">Луна в Водолее</font></p>");
    const QByteArray f = Cp1251("<p>Растущая Луна</p>");
    const QByteArray vn = Cp1251("<p>Восходящая Луна</p>");
    // No q_02.htm: its line stays empty.
    QVERIFY(WriteZip(data + "/Сад и огород.spk", {{"md_05.htm", md},
                                                  {"z_11.htm", z},
                                                  {"f_02.htm", f},
                                                  {"vn_01.htm", vn},
                                                  {"q_03.htm", "wrong element"}}));
    page->FillTopics(data, 0);
    // A member left in the work folder by an earlier run is not taken for the missing one.
    QVERIFY(QDir().mkpath(root.filePath("user")));
    QFile stale(root.filePath("user/q_02.htm"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();

    // The five numbers select md_05, z_11, f_02, q_02 and vn_01, in that order, and the date text
    // goes into the title.
    QVERIFY(page->ShowHtml({5, 11, 2, 2, 1}, "15.03.2006 14:35:27"));
    // The header, the date, a dash, the topic name as character references, and the closing header
    // come first. Then each member follows on its own CRLF line. At the default size the md line's
    // 8.0pt becomes 8pt after a space, and the absent q member leaves an empty line.
    const QByteArray expected =
        HeaderOpeningText() + "15.03.2006 14:35:27 - " +
        "&#1057;&#1072;&#1076; &#1080; &#1086;&#1075;&#1086;&#1088;&#1086;&#1076;" +
        HeaderClosingText() + "\r\n" + Cp1251("<p style=\"font-size: 8pt\">Пятый день</p>") +
        "\r\n" + z + "\r\n" + f + "\r\n" + "\r\n" + vn + "\r\n";
    QCOMPARE(ReadAll(pagePath), expected);
    // Members are read in memory: nothing else is written beside the page file.
    QCOMPARE(QDir(root.filePath("user")).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"Current_page.html", "q_02.htm"}));
    // The same page is shown in the view, with its Cyrillic text decoded.
    QVERIFY(page->WebBrowser1->isVisible());
    QVERIFY(page->WebBrowser1->toPlainText().contains("Пятый день"));
    QVERIFY(page->WebBrowser1->toPlainText().contains("Сад и огород"));

    // Item 3 turns the default 8pt into 12pt and font size 2 into 4 on the next ShowHtml.
    page->mnuFntSize_Click(3);  // "Крупный"
    QVERIFY(page->ShowHtml({5, 11, 2, 2, 1}, "15.03.2006 14:35:27"));
    const QByteArray large = ReadAll(pagePath);
    QVERIFY(large.contains("font-size: 12pt"));
    QVERIFY(large.contains("<font size=\"4\">"));
    QVERIFY(large.startsWith(HeaderOpeningText()));  // the title is never rewritten
  }

  // Where nothing can be written the page is still shown, from memory.
  void unwritableUserFolder_data() {
    QTest::addColumn<QString>("blocked");  // "file": the folder is a file; "read-only"
    QTest::newRow("folder is a file") << "file";
    QTest::newRow("read-only folder") << "read-only";
  }
  // Whichever way the user folder is blocked, ShowHtml still succeeds and the view shows the
  // member text of the package.
  void unwritableUserFolder() {
    QFETCH(QString, blocked);
    MakePackages({"Plain.spk"});
    page->FillTopics(data, 0);
    const QString user = root.filePath("user");
    if (blocked == "file") {
      QFile file(user);
      QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
      QVERIFY(QDir().mkpath(user));
      QVERIFY(QFile::setPermissions(user, QFile::ReadOwner | QFile::ExeOwner));
      // An account that ignores permissions can still write, so access is restored and the test is
      // skipped.
      if (QFileInfo(user).isWritable() || QFile(user + "/probe").open(QIODevice::WriteOnly)) {
        QFile::remove(user + "/probe");
        QFile::setPermissions(user, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("permissions do not bind this user");
      }
    }
    QVERIFY(page->ShowHtml({1, 1, 1, 1, 1}, "15.03.2006"));
    QVERIFY(page->WebBrowser1->isVisible());
    QVERIFY(page->WebBrowser1->toPlainText().contains("Plain.spk"));
    // Restores write access so the temporary root can be removed afterwards.
    QFile::setPermissions(user, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  void headerTexts() {
    const QList<QByteArray> opening = HeaderOpeningText().split('\n');
    // The opening header has 14 LF-separated lines; its fifth line declares the charset and its
    // last opens the bold centred font that the title text fills.
    QCOMPARE(opening.size(), 14);
    QCOMPARE(opening[4], QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                    "charset=windows-1252\">\r"));
    QCOMPARE(opening[13], QByteArray("\t\t<p align=\"center\"><b><font size=\"4\">"));
    const QList<QByteArray> closing = HeaderClosingText().split('\n');
    QCOMPARE(closing.size(), 19);
    QCOMPARE(closing[0], QByteArray("</font></b></td>\r"));
    QCOMPARE(closing[2], QByteArray("\t</table>\r"));
    QCOMPARE(closing[18], QByteArray("</html>"));
    for (const QByteArray& line : opening + closing) {
      QVERIFY(!line.contains('\r') || line.endsWith('\r'));  // CR LF, never a lone CR
    }
  }

  // Each row gives input bytes, an index into kFontSizes, and the bytes FntSize should return.
  void fntSize_data() {
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<int>("item");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("large points") << QByteArray("font-size:8.0pt") << 3
                                  << QByteArray("font-size: 12pt");
    QTest::newRow("large tag") << QByteArray("<font size=\"2\">") << 3
                               << QByteArray("<font size=\"4\">");
    QTest::newRow("very large tag stays 4")
        << QByteArray("<font size=\"2\">") << 4 << QByteArray("<font size=\"4\">");
    QTest::newRow("very large points")
        << QByteArray("font-size:8pt") << 4 << QByteArray("font-size: 14pt");
    QTest::newRow("small") << QByteArray("8pt <font size=\"2\">") << 0
                           << QByteArray(" 7pt <font size=\"1\">");
    // 8pt matches even inside 18pt: the 1 stays and the match becomes a space and 10pt.
    QTest::newRow("inside a longer number") << QByteArray("18pt") << 2 << QByteArray("1 10pt");
    QTest::newRow("default adds a space")
        << QByteArray("8pt|8.0pt") << 1 << QByteArray(" 8pt| 8pt");
    QTest::newRow("every match") << QByteArray("8pt 8pt size=\"2\" size=\"2\"") << 2
                                 << QByteArray(" 10pt  10pt size=\"3\" size=\"3\"");
    // The second 8.0pt, directly after the first, is left unchanged because the search resumes
    // five bytes past where the match began, and the replacement is one byte shorter.
    QTest::newRow("search goes on five past the match")
        << QByteArray("8.0pt8.0pt") << 1 << QByteArray(" 8pt8.0pt");
    // Matching is exact: upper case, single quotes and size with a prefix are all left alone.
    QTest::newRow("case and spacing matter")
        << QByteArray("8PT size='2' SIZE=\"2\" x-size=\"2\"") << 3
        << QByteArray("8PT size='2' SIZE=\"2\" x-size=\"2\"");
  }
  void fntSize() {
    QFETCH(QByteArray, in);
    QFETCH(int, item);
    QFETCH(QByteArray, out);
    // kFontSizes is indexed by menu item, from 0 for small to 4 for very large, and gives the
    // points and HTML size for each.
    const FontSize& size = kFontSizes[std::size_t(item)];
    QCOMPARE(FntSize(in, size.points, size.htmlSize), out);
  }

  void rusToUni() {
    // Each non-space character becomes a decimal reference to its code point, ASCII included, so A
    // becomes &#65;, while spaces stay as they are.
    QCOMPARE(RusToUni("Луна"), QByteArray("&#1051;&#1091;&#1085;&#1072;"));
    QCOMPARE(RusToUni("А я"), QByteArray("&#1040; &#1103;"));
    QCOMPARE(RusToUni("Ёлка 2 A&"), QByteArray("&#1025;&#1083;&#1082;&#1072; &#50; &#65;&#38;"));
  }

  void fontSizeMenu() {
    QMenu* menu = page->FontSizeMenu();
    QCOMPARE(menu->title(), QString("Размер шрифта"));
    QStringList captions;
    for (QAction* item : menu->actions()) captions << item->text();
    QCOMPARE(captions,
             (QStringList{"Мелкий", "По умолчанию", "Средний", "Крупный", "Очень крупный"}));
    const auto checked = [menu] {
      QList<int> indexes;
      for (int i = 0; i < 5; ++i) {
        if (menu->actions()[i]->isChecked()) indexes << i;
      }
      return indexes;
    };
    // A new page checks the default item, 1, and only that one.
    QCOMPARE(checked(), QList<int>{1});

    QSignalSpy changed(page, &DescriptionPage::fontSizeChanged);
    // The items act as one checked group. Triggering the current item emits nothing; another item
    // moves the check and emits once.
    menu->actions()[1]->trigger();  // the checked item: nothing
    QCOMPARE(changed.count(), 0);
    QCOMPARE(checked(), QList<int>{1});
    menu->actions()[4]->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(checked(), QList<int>{4});
    QCOMPARE(page->FontSizeIndex(), 4);
    menu->actions()[4]->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(checked(), QList<int>{4});
    // An index outside the five items is ignored and keeps the current size.
    page->mnuFntSize_Click(9);  // not an item
    QCOMPARE(page->FontSizeIndex(), 4);
  }

  void viewAppliesWordStyleSheets() {
    // The view reads a style sheet wrapped in HTML comment markers and applies its class rule,
    // here 20pt.
    page->WebBrowser1->ShowPage(
        Cp1251("<html><head><style><!--\np.big { font-size: 20pt }\n--></style></head>"
               "<body><p class=\"big\">Жёлтый</p></body></html>"));
    QCOMPARE(page->WebBrowser1->toPlainText(), QString("Жёлтый"));
    QTextCursor cursor(page->WebBrowser1->document()->firstBlock());
    cursor.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(cursor.charFormat().font().pointSize(), 20);
  }

  void linksNeverNavigate() {
    UrlCatcher browser;
    // Routes https and file links to the catcher instead of a real browser.
    QDesktopServices::setUrlHandler("https", &browser, "open");
    QDesktopServices::setUrlHandler("file", &browser, "open");
    page->WebBrowser1->ShowPage("<p>text</p>");
    for (const char* url :
         {"https://example.org/", "file:///etc/passwd", "md_02.htm", "mailto:a@b"}) {
      emit page->WebBrowser1->anchorClicked(QUrl(url));
    }
    // Only the https link reaches the system handler; file, relative and mailto links are dropped,
    // and the view does not navigate.
    QCOMPARE(browser.urls, QList<QUrl>{QUrl("https://example.org/")});
    QCOMPARE(page->WebBrowser1->toPlainText(), QString("text"));  // still the same page
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
  }

  void viewFocusClosesTheBalloon() {
    QSignalSpy balloon(page, &DescriptionPage::closeBalloon);
    host->activateWindow();
    page->WebBrowser1->setFocus(Qt::MouseFocusReason);
    // Focus follows window activation, which may arrive later, so the count is polled.
    QTRY_COMPARE(balloon.count(), 1);
  }
};

QTEST_MAIN(DayPageTest)
#include "day_page_test.moc"
