// ExtractFile against hostile and broken packages built in the test.
#include "pages/extract_file.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/zip_fixture.h"

using namespace selenar;
using test::WriteZip;

namespace {

// When the file cannot be opened this returns a visible marker instead of empty bytes, so a
// comparison against expected text fails with a readable value and never matches an empty
// expectation.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Sets the uncompressed size of the archive's only member, in its local and
// its central header alike, without touching the data.
QByteArray WithStatedSize(QByteArray archive, quint32 size) {
  // Finds the first occurrence of a header signature and overwrites the four bytes at the given
  // offset. In the ZIP format, offset 22 of a local header and offset 24 of a central header hold
  // the uncompressed size.
  const auto patch = [&](const QByteArray& signature, int offset) {
    const qsizetype at = archive.indexOf(signature);
    // If the signature is absent, that header is left alone and the archive comes back unchanged.
    if (at < 0) return;
    // ZIP fields are little-endian, so 1000 (0x3E8) is written as E8 03 00 00. The CRC and the
    // compressed size are not touched, so the stated size no longer matches what the data inflates
    // to.
    for (int i = 0; i < 4; ++i) archive[at + offset + i] = char((size >> (8 * i)) & 0xFF);
  };
  patch(QByteArray("PK\x03\x04", 4), 22);
  patch(QByteArray("PK\x01\x02", 4), 24);
  return archive;
}

}  // namespace

// Each slot starts from an empty work folder and a four-member package. The three members whose
// names are not flat do exist in the archive, so refusing them shows that names are checked, not
// merely found missing.
class ExtractFileTest : public QObject {
  Q_OBJECT

 private:
  // Lives as long as the test object, so archives written by one slot stay on disk for later ones.
  // Only "work" and the package are rebuilt by init.
  QTemporaryDir root;
  QString folder;  // where members are extracted
  QString package;

 private slots:
  // QtTest calls this before every test function and before every data row, so each case begins
  // with an empty folder.
  void init() {
    folder = root.filePath("work");
    // Removing and then recreating the folder clears whatever an earlier case extracted into it.
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    package = root.filePath("Topic.spk");
    QVERIFY(WriteZip(package, {{"md_01.htm", "<p>first day</p>"},
                               {"../x.htm", "escaped"},
                               {"/abs.htm", "absolute"},
                               {"sub/z_01.htm", "nested"}}));
  }

  void goodMemberStandsInTheFolder() {
    QVERIFY(ExtractFile(package, "md_01.htm", folder));
    QCOMPARE(ReadAll(folder + "/md_01.htm"), QByteArray("<p>first day</p>"));
    // Listing hidden files as well shows that nothing else, such as a leftover temporary file,
    // remains beside the member.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"md_01.htm"});
  }

  void onlyFlatNamesAreWritten_data() {
    QTest::addColumn<QString>("member");
    // This is the only flat name in the list. It fails because the package has no such member.
    QTest::newRow("missing") << "md_02.htm";
    QTest::newRow("parent folder") << "../x.htm";
    QTest::newRow("absolute") << "/abs.htm";
    QTest::newRow("subfolder") << "sub/z_01.htm";
    // This name, "..", and the empty name are not in the package at all.
    QTest::newRow("backslash") << "..\\x.htm";
    QTest::newRow("dot-dot") << "..";
    QTest::newRow("empty") << "";
  }
  void onlyFlatNamesAreWritten() {
    QFETCH(QString, member);
    QVERIFY(!ExtractFile(package, member, folder));
    QVERIFY(
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    // Checks the directory one level above the work folder, where "../x.htm" would land if the
    // name were not refused.
    QVERIFY(!QFile::exists(root.filePath("x.htm")));
    QVERIFY(!QFile::exists(root.filePath("sub")));
  }

  void brokenArchivesCountAsMissingMembers_data() {
    QTest::addColumn<QByteArray>("bytes");
    QFile good(package);
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray whole = good.readAll();
    // Half the file loses the central directory, which sits at the end of a ZIP archive.
    QTest::newRow("truncated") << whole.left(whole.size() / 2);
    // Cutting 10 bytes breaks the end-of-central-directory record that closes the file.
    QTest::newRow("cut before the end record") << whole.chopped(10);
    QTest::newRow("not a zip") << QByteArray("<html>not an archive</html>");
    QTest::newRow("empty") << QByteArray();
  }
  void brokenArchivesCountAsMissingMembers() {
    QFETCH(QByteArray, bytes);
    const QString broken = root.filePath("Broken.spk");
    WriteAll(broken, bytes);
    QVERIFY(!ExtractFile(broken, "md_01.htm", folder));
    // A package path that does not exist fails in the same way as a broken one.
    QVERIFY(!ExtractFile(root.filePath("Absent.spk"), "md_01.htm", folder));
    // An empty folder shows that a failed extraction leaves no partial file behind.
    QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  }

  // Tests the size limit twice: once when only the header claims too much, and once with real data
  // that inflates past the limit.
  void memberOverTheLimitIsRefused() {
    const QString small = root.filePath("Small.spk");
    QVERIFY(WriteZip(small, {{"md_01.htm", "sixteen bytes..."}}, /*stored=*/true));
    QFile file(small);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    // The same archive stating a size one byte over the limit.
    const QString lying = root.filePath("Lying.spk");
    WriteAll(lying, WithStatedSize(bytes, quint32(kMaxMemberSize) + 1));
    int error = 0;
    // Opens the patched archive with libzip directly. It still opens, and its stat reports
    // kMaxMemberSize + 1, so the refusal below comes from the size check and not from a parse
    // error. zip_discard closes the archive without writing.
    zip_t* archive = zip_open(QFile::encodeName(lying).constData(), ZIP_RDONLY, &error);
    QVERIFY(archive != nullptr);  // readable: only the size refuses it
    zip_stat_t stat;
    QCOMPARE(zip_stat(archive, "md_01.htm", 0, &stat), 0);
    QCOMPARE(stat.size, zip_uint64_t(kMaxMemberSize) + 1);
    zip_discard(archive);
    QVERIFY(!ExtractFile(lying, "md_01.htm", folder));
    QVERIFY(!QFile::exists(folder + "/md_01.htm"));

    // The unpatched archive, with the same data, still extracts.
    QVERIFY(ExtractFile(small, "md_01.htm", folder));  // the honest one is fine

    // A real one: zeros one byte over the limit pack into a few kilobytes.
    const QString large = root.filePath("Large.spk");
    QVERIFY(WriteZip(large, {{"md_02.htm", QByteArray(kMaxMemberSize + 1, '\0')}}));
    // The archive stays under 64 KiB, so the limit applies to the inflated size and not to the
    // size of the package file.
    QVERIFY(QFileInfo(large).size() < 64 * 1024);
    QVERIFY(!ExtractFile(large, "md_02.htm", folder));
    QVERIFY(!QFile::exists(folder + "/md_02.htm"));
  }

  // Damage that the archive's directory does not show: only reading the
  // member to its end, where the CRC and the size are checked, finds it.
  void damagedMemberCountsAsMissing_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The text is 3 + 2000 + 4 = 2007 bytes long.
    const QByteArray text = "<p>" + QByteArray(2000, 'a') + "</p>";
    const QString stored = root.filePath("Stored.spk");
    QVERIFY(WriteZip(stored, {{"md_01.htm", text}}, /*stored=*/true));
    QByteArray flipped = ReadAll(stored);
    // The member is stored rather than deflated, so its bytes appear verbatim in the archive. An
    // offset of 100 into the first run of 'a' falls inside the 2000-letter run.
    const qsizetype at = flipped.indexOf("aaaa");
    flipped[at + 100] = 'b';  // the stated CRC stays the old one
    QTest::newRow("data changed, CRC kept") << flipped;

    const QString bomb = root.filePath("Bomb.spk");
    QVERIFY(WriteZip(bomb, {{"md_01.htm", QByteArray(8 * 1024 * 1024, '\0')}}));
    // 8 MiB of zeros deflates to a few kilobytes. With 1000 stated, the real data inflates far
    // beyond the stated size.
    QTest::newRow("states 1000 bytes, inflates to 8 MiB") << WithStatedSize(ReadAll(bomb), 1000);

    const QString deflated = root.filePath("Deflated.spk");
    QVERIFY(WriteZip(deflated, {{"md_01.htm", text}}));
    // The real size is 2007 bytes. 3000 claims more than the member holds, and 1000 in the next
    // row claims less.
    QTest::newRow("states more than it holds") << WithStatedSize(ReadAll(deflated), 3000);
    QTest::newRow("states less than it holds") << WithStatedSize(ReadAll(deflated), 1000);
  }
  void damagedMemberCountsAsMissing() {
    QFETCH(QByteArray, bytes);
    const QString damaged = root.filePath("Damaged.spk");
    WriteAll(damaged, bytes);
    QVERIFY(!ExtractFile(damaged, "md_01.htm", folder));
    QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  }

  void whateverStandsUnderTheNameIsReplaced() {
    const QString outside = root.filePath("outside.txt");
    WriteAll(outside, "keep me");
    // A symbolic link to a file outside the folder sits at the member's name.
    QVERIFY(QFile::link(outside, folder + "/md_01.htm"));
    QVERIFY(ExtractFile(package, "md_01.htm", folder));
    QVERIFY(!QFileInfo(folder + "/md_01.htm").isSymLink());
    QCOMPARE(ReadAll(folder + "/md_01.htm"), QByteArray("<p>first day</p>"));
    // The link's target keeps its content, so extraction replaced the link instead of writing
    // through it.
    QCOMPARE(ReadAll(outside), QByteArray("keep me"));

    // The older text is 28 bytes and the member is 16, so any leftover tail would show in the
    // comparison below.
    WriteAll(folder + "/md_01.htm", "an older, longer member text");
    QVERIFY(ExtractFile(package, "md_01.htm", folder));
    QCOMPARE(ReadAll(folder + "/md_01.htm"), QByteArray("<p>first day</p>"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"md_01.htm"});
  }

  void missingFolderWritesNothing() {
    // A folder that does not exist fails the extraction, and no parent of it is created.
    QVERIFY(!ExtractFile(package, "md_01.htm", root.filePath("no/such/folder")));
    QVERIFY(!QFile::exists(root.filePath("no")));
  }
};

// Runs with a QCoreApplication only, since no widgets are used.
QTEST_GUILESS_MAIN(ExtractFileTest)
#include "extract_file_test.moc"
