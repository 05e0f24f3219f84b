// selenar-pack, the build's packer: a complete topic packs into Windows-1251
// members with one-letter words and dashes tied by no-break spaces; a missing
// member or a fragment that does not convert fails it.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "pages/extract_file.h"
#include "pages/topic_list.h"
#include "pages/windows1251.h"

using namespace selenar;

class PackTopicTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir root;
  QString topic;
  QString package;

  // Runs the packer; its exit code, and its message in `message`.
  int Pack(QString* message = nullptr) {
    QProcess packer;
    // The packer's path is fixed by the build. It takes the package to write and then the topic
    // folder.
    packer.start(SELENAR_PACK, {package, topic});
    // A packer that runs past 10 s yields -1, an exit code no test expects.
    if (!packer.waitForFinished(10000)) return -1;
    if (message) *message = QString::fromUtf8(packer.readAllStandardError());
    return packer.exitCode();
  }
  void WriteMember(const QString& name, const QByteArray& bytes) {
    QFile file(topic + "/" + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

 private slots:
  void init() {
    // A Cyrillic folder name makes the packer handle paths that are not ASCII.
    topic = root.filePath("Проба");
    QDir(topic).removeRecursively();
    QVERIFY(QDir().mkpath(topic));
    for (const QString& member : PackageMembers()) {
      // Each member gets its own text with an em dash, guillemets and ё, all of which exist in
      // Windows-1251.
      WriteMember(member, QString("<p>Текст %1 — «ёлка»</p>").arg(member).toUtf8());
    }
    package = root.filePath("Проба.spk");
    // Removing the package keeps one left by an earlier slot from passing a later check.
    QFile::remove(package);
  }

  void completeTopicPacks() {
    // The no-break space converts to the single byte 0xA0.
    QCOMPARE(*ToWindows1251(QString(QChar(0x00A0))), QByteArray("\xa0"));
    // A file that is not on the member list must not be packed; the last check of this slot
    // confirms it is absent from the package.
    WriteMember("notes.txt", "not a member");
    QCOMPARE(Pack(), 0);
    QTemporaryDir work;
    for (const QString& member : PackageMembers()) {
      QVERIFY2(ExtractFile(package, member, work.path()), qPrintable(member));
      QFile file(work.filePath(member));
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      // The space before the dash becomes a no-break space, while the space after it stays plain.
      QCOMPARE(bytes, *ToWindows1251(QString("<p>Текст %1\u00A0— «ёлка»</p>").arg(member)));
    }
    QVERIFY(!ExtractFile(package, "notes.txt", work.path()));
  }

  void oneLetterWordsAndDashesAreTiedInTextOnly_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("packed");  // \u00A0 is 0xA0 in Windows-1251
    QTest::newRow("words and a dash") << "<p>В саду и у дома — тишина</p>"
                                      << "<p>В\u00A0саду и\u00A0у\u00A0дома\u00A0— тишина</p>";
    QTest::newRow("after a quote, before a tag") << "<b>«Я не</b> я"
                                                 << "<b>«Я\u00A0не</b> я";
    QTest::newRow("tags, attributes and comments untouched")
        << "<p title=\"в саду — я\" style='a > b'><!-- я — <в> --></p>"
        << "<p title=\"в саду — я\" style='a > b'><!-- я — <в> --></p>";
    // "из-за" is not a one-letter word, so only "в" is tied.
    QTest::newRow("longer words") << "из-за в дом — но"
                                  << "из-за в\u00A0дом\u00A0— но";
    // A line break in the source is a plain space on the page.
    QTest::newRow("line breaks") << "в\r\nдом —\nно\n\t— да"
                                 << "в\u00A0дом\u00A0—\nно\u00A0— да";
    QTest::newRow("across inline tags") << "<b>У</b> нас и <i> дом</i> <font size=\"2\">— да</font>"
                                        << "<b>У</b>\u00A0нас и\u00A0<i>дом</i>\u00A0<font "
                                           "size=\"2\">— да</font>";
    // A letter right after a closing tag continues the word before it, so neither "а" nor "х"
    // counts as a one-letter word.
    QTest::newRow("a letter that ends a word in a tag") << "<b>Стрижк</b>а и<b>х</b> нет"
                                                        << "<b>Стрижк</b>а и<b>х</b> нет";
    // Paragraph ends and <br> stop the tying, so this row comes out unchanged.
    QTest::newRow("not across paragraphs") << "<p>Дом и </p>\n<p> — Я<br>\nты</p>"
                                           << "<p>Дом и </p>\n<p> — Я<br>\nты</p>";
    QTest::newRow("style sheets untouched") << "<style>p { a: b }</style><p>я — ты</p>"
                                            << "<style>p { a: b }</style><p>я\u00A0— ты</p>";
  }
  void oneLetterWordsAndDashesAreTiedInTextOnly() {
    QFETCH(QString, source);
    QFETCH(QString, packed);
    WriteMember("md_01.htm", source.toUtf8());
    QCOMPARE(Pack(), 0);
    QTemporaryDir work;
    QVERIFY(ExtractFile(package, "md_01.htm", work.path()));
    QFile file(work.filePath("md_01.htm"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), *ToWindows1251(packed));
  }

  void brokenTopicFailsAndWritesNothing_data() {
    QTest::addColumn<QString>("member");
    QTest::addColumn<QByteArray>("bytes");  // empty: the member is removed
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "vn_02.htm" << QByteArray() << "vn_02.htm: missing";
    QTest::newRow("no Windows-1251 code") << "z_07.htm" << QString("<p>Весы ♎</p>").toUtf8()
                                          << "z_07.htm: no Windows-1251 code for U+264e";
    QTest::newRow("not UTF-8") << "md_30.htm" << QByteArray("<p>\xcb\xf3\xed\xe0</p>")
                               << "md_30.htm: not UTF-8";
  }
  void brokenTopicFailsAndWritesNothing() {
    QFETCH(QString, member);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    if (bytes.isEmpty()) {
      QVERIFY(QFile::remove(topic + "/" + member));
    } else {
      WriteMember(member, bytes);
    }
    QString message;
    // Failure means exit code 1, with the reason for the failure written to standard error.
    QCOMPARE(Pack(&message), 1);
    QVERIFY2(message.contains(reason), qPrintable(message));
    // The wildcard also catches any file beside the package whose name begins with the package's
    // extension, so no partial output may remain.
    QVERIFY(QDir(root.path()).entryList({"*.spk*"}, QDir::Files).isEmpty());
  }
};

QTEST_GUILESS_MAIN(PackTopicTest)
#include "pack_topic_test.moc"
