// selenar-pack, the build's packer: a complete topic packs into Windows-1251
// members; a missing member or a fragment that does not convert fails it.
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
    packer.start(SELENAR_PACK, {package, topic});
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
    topic = root.filePath("Проба");
    QDir(topic).removeRecursively();
    QVERIFY(QDir().mkpath(topic));
    for (const QString& member : PackageMembers()) {
      WriteMember(member, QString("<p>Текст %1 — «ёлка»</p>").arg(member).toUtf8());
    }
    package = root.filePath("Проба.spk");
    QFile::remove(package);
  }

  void completeTopicPacks() {
    WriteMember("notes.txt", "not a member");
    QCOMPARE(Pack(), 0);
    QTemporaryDir work;
    for (const QString& member : PackageMembers()) {
      QVERIFY2(ExtractFile(package, member, work.path()), qPrintable(member));
      QFile file(work.filePath(member));
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      QCOMPARE(bytes, *ToWindows1251(QString("<p>Текст %1 — «ёлка»</p>").arg(member)));
    }
    QVERIFY(!ExtractFile(package, "notes.txt", work.path()));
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
    QCOMPARE(Pack(&message), 1);
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY(QDir(root.path()).entryList({"*.spk*"}, QDir::Files).isEmpty());
  }
};

QTEST_GUILESS_MAIN(PackTopicTest)
#include "pack_topic_test.moc"
