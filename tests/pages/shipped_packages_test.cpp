// The packages the build ships: every topic complete, every member Russian
// text in Windows-1251 that the font sizes can change.
#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include "pages/extract_file.h"
#include "pages/topic_list.h"
#include "pages/windows1251.h"

using namespace selenar;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  // Gives empty bytes when the file cannot be opened.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ShippedPackagesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTopicIsCompleteRussianText() {
    // Topic sources come from the data tree, and the packages checked come from the built data.
    const QDir sources(SELENAR_PACKAGE_SOURCES);
    const QStringList topics = sources.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Skips the test when no topic sources are present.
    if (topics.isEmpty()) QSKIP("no topics in data/packages");
    // The general topic sorts first: it is the default.
    const QStringList shipped{"Дела и планы",   "Деньги и покупки", "Здоровье и красота",
                              "Любовь и семья", "Сад и огород",     "Стрижка и окрашивание"};
    QCOMPARE(topics, shipped);
    // Each topic must hold all 52 members.
    QCOMPARE(PackageMembers().size(), 52);
    QCOMPARE(ListTopics(SELENAR_BUILT_DATA), topics);  // the first sorts first in the program too

    static const QRegularExpression cyrillic("[А-яЁё]");
    QTemporaryDir work;
    // Maps a member's text to the first topic and member that had it, so a member copied anywhere
    // else is reported.
    QHash<QString, QString> firstTopicOf;  // member text -> topic, to find copies
    for (const QString& topic : topics) {
      const QString package = PackagePath(SELENAR_BUILT_DATA, topic);
      for (const QString& member : PackageMembers()) {
        const QString where = topic + "/" + member;
        QVERIFY2(ExtractFile(package, member, work.path()), qPrintable(where));
        const QByteArray bytes = ReadAll(work.filePath(member));
        // Removed after reading, so the next member's extraction starts in an empty folder.
        QFile::remove(work.filePath(member));

        const QString text = FromWindows1251(bytes);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString source = utf8.decode(ReadAll(sources.filePath(where)));
        QVERIFY2(!source.contains(QChar(0x00A0)), qPrintable(where + ": the packer ties words"));
        // Converted faithfully; the packer only ties words across white space.
        static const QRegularExpression space("[\\s\u00A0]+");
        // Runs of white space and no-break spaces collapse to one space on both sides, so tying is
        // the only difference allowed between source and package.
        QCOMPARE(QString(text).replace(space, " "), QString(source).replace(space, " "));
        static const QRegularExpression tag("<[^>]*>");
        static const QRegularExpression mixedWord("[А-яЁё][A-Za-z]|[A-Za-z][А-яЁё]");
        // Tags are stripped first, so attribute values cannot produce a mixed-script match.
        const QRegularExpressionMatch lookAlike = mixedWord.match(QString(source).remove(tag));
        QVERIFY2(!lookAlike.hasMatch(),
                 qPrintable(where + ": Latin and Cyrillic in one word: " + lookAlike.captured()));
        QVERIFY2(text.count(cyrillic) > 100, qPrintable(where));
        // Each member must contain at least one of these markers, the ones the font size setting
        // changes.
        QVERIFY2(text.contains("8.0pt") || text.contains("8pt") || text.contains(" size=\"2\""),
                 qPrintable(where + ": nothing the font sizes change"));
        QVERIFY2(!firstTopicOf.contains(text),
                 qPrintable(where + " repeats " + firstTopicOf.value(text)));
        firstTopicOf.insert(text, where);
      }
    }
  }
};

QTEST_GUILESS_MAIN(ShippedPackagesTest)
#include "shipped_packages_test.moc"
