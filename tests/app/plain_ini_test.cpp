// The settings file format: plain text only, and the same files as Qt's INI.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/plain_ini_format.h"
#include "app/settings_store.h"

using namespace selenar;

// Tests run PlainIniFormat, a custom QSettings format, and Qt's IniFormat against the same files
// in both directions, and compare the bytes each writes.
class PlainIniTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder;

  // Keys and values that exercise every escape the INI layout has.
  static QList<QPair<QString, QString>> Samples() {
    // Ungrouped keys such as Top and Zam land in the default section, while General/x is a group
    // whose name clashes with that section and a=b puts the separator inside a key.
    return {
        {"Top", "1200"},
        {"Zam", "True"},
        {"Descriptions/05.03.2006", "Купить семена\r\nПозвонить маме"},
        {"Descriptions/06.03.2006", "a, b; c = d \"quoted\" back\\slash\ttab"},
        {"Descriptions/07.03.2006", "  blanks around  "},
        {"Descriptions/08.03.2006", "   "},
        {"Descriptions/09.03.2006", "@not a variant"},
        {"Descriptions/10.03.2006", ""},
        {"Descriptions/11.03.2006", QString("control \x01\x1f"
                                            "f end")},
        {"Descriptions/12.03.2006", "#not a comment ё"},
        {"Descriptions/odd key/Ключ", "nested"},
        {"General/x", "a group named General"},
        {"a=b", "key with an equals sign"},
    };
  }

 private slots:
  // Both files are deleted before each test; otherwise QSettings would merge keys left by the test
  // before.
  void init() {
    QFile::remove(folder.filePath("qt.ini"));
    QFile::remove(folder.filePath("plain.ini"));
  }

  // Each inner block ends the QSettings object, which writes its file before another reader opens
  // the same path.
  void readsWhatQtsIniWrote() {
    {
      QSettings qt(folder.filePath("qt.ini"), QSettings::IniFormat);
      for (const auto& [key, value] : Samples()) qt.setValue(key, value);
    }
    QSettings plain(folder.filePath("qt.ini"), PlainIniFormat());
    for (const auto& [key, value] : Samples()) QCOMPARE(plain.value(key).toString(), value);
    // Equal key counts show the plain reader adds no keys, for example by splitting a key that
    // contains "=".
    QCOMPARE(plain.allKeys().size(), Samples().size());
  }

  void writesWhatQtsIniReads() {
    {
      QSettings plain(folder.filePath("plain.ini"), PlainIniFormat());
      for (const auto& [key, value] : Samples()) plain.setValue(key, value);
    }
    QSettings qt(folder.filePath("plain.ini"), QSettings::IniFormat);
    for (const auto& [key, value] : Samples()) QCOMPARE(qt.value(key).toString(), value);
  }

  // Both objects write when the block closes; identical bytes show the plain writer uses Qt's
  // section layout, escapes and quoting.
  void writesTheSameBytesAsQt() {
    {
      QSettings qt(folder.filePath("qt.ini"), QSettings::IniFormat);
      QSettings plain(folder.filePath("plain.ini"), PlainIniFormat());
      for (const auto& [key, value] : Samples()) {
        qt.setValue(key, value);
        plain.setValue(key, value);
      }
    }
    QFile qt(folder.filePath("qt.ini")), plain(folder.filePath("plain.ini"));
    QVERIFY(qt.open(QIODevice::ReadOnly) && plain.open(QIODevice::ReadOnly));
    QCOMPARE(plain.readAll(), qt.readAll());
  }

  // A deeply nested variant made Qt's reader overflow its stack at every start.
  void encodedVariantsCountAsAbsent() {
    // @Variant and @ByteArray values count as absent: each read falls back to the default given,
    // while the plain Zam=False in the same section is still read.
    QFile file(folder.filePath("plain.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nDeep=@Variant(" +
               QByteArray("\\0\\0\\0\\t\\0\\0\\0\\x1").repeated(60000) +
               "\\0\\0\\0\\t\\0\\0\\0\\0)\nTop=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
               "Left=@ByteArray(900)\nZam=False\n");
    file.close();
    SettingsStore store(folder.filePath("plain.ini"));
    QCOMPARE(store.ReadSetting(SettingsStore::kMainSection, "Deep", "absent"), QString("absent"));
    QCOMPARE(store.ReadInt("Top", 7), 7);
    QCOMPARE(store.ReadInt("Left", 8), 8);
    QCOMPARE(store.ReadBool("Zam", true), false);
  }

  // Hand-edited lines: a comment before the first section, spaces around "=", text after the
  // number, a key with no "=" and a line with no key; Top must still read as 1500.
  void handEditedLinesAreReadAsText() {
    QFile file(folder.filePath("plain.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "; a comment\r\n[General]\r\nTop = 1500 ; old place\r\nLeft\r\n=orphan\r\n"
        "[Descriptions]\r\n05.03.2006=one, two\r\n");
    file.close();
    SettingsStore store(folder.filePath("plain.ini"));
    QCOMPARE(store.ReadInt("Top", 0), 1500);
    // A value with commas comes back as one string, not split into a list.
    QCOMPARE(store.ReadSetting(SettingsStore::kNotesSection, "05.03.2006", ""),
             QString("one, two"));
  }

  // Any white space at a value's ends comes back, not only the ASCII blank;
  // so does a value Qt's own INI writer left unquoted.
  void whiteSpaceAtTheEndsRoundTrips_data() {
    // Each row puts non-ASCII white space at a value's start or end, or makes the value all white
    // space; such characters must survive a write and a read.
    QTest::addColumn<QString>("value");
    QTest::newRow("ideographic space") << QString::fromUtf16(u"\u3000заметка\u3000");
    QTest::newRow("no-break space") << QString::fromUtf16(u"\u00A0заметка\u00A0");
    QTest::newRow("em space at the end") << QString::fromUtf16(u"заметка\u2003");
    QTest::newRow("line separator") << QString::fromUtf16(u"\u2028заметка");
    QTest::newRow("only wide spaces") << QString::fromUtf16(u"\u3000\u00A0");
  }
  void whiteSpaceAtTheEndsRoundTrips() {
    QFETCH(QString, value);
    // Read from the bytes: a settings object of the same file would answer
    // from the copy Qt keeps in memory.
    const auto read = [](const QString& path) {
      QFile file(path);
      QSettings::SettingsMap map;
      // ReadPlainIni parses the open file straight into the map, with no QSettings object
      // involved.
      if (file.open(QIODevice::ReadOnly)) ReadPlainIni(file, map);
      return map.value("Descriptions/05.03.2006").toString();
    };
    {
      QSettings plain(folder.filePath("plain.ini"), PlainIniFormat());
      plain.setValue("Descriptions/05.03.2006", value);
    }
    QCOMPARE(read(folder.filePath("plain.ini")), value);
    // QFile::copy fails when the target exists, so the previous copy is removed first; under a new
    // path, Qt's IniFormat has to parse the plain writer's bytes.
    QFile::remove(folder.filePath("copy.ini"));
    QVERIFY(QFile::copy(folder.filePath("plain.ini"), folder.filePath("copy.ini")));
    QCOMPARE(QSettings(folder.filePath("copy.ini"), QSettings::IniFormat)
                 .value("Descriptions/05.03.2006")
                 .toString(),
             value);
    {
      // The last leg writes with Qt's IniFormat and reads with the plain reader.
      QSettings qt(folder.filePath("qt.ini"), QSettings::IniFormat);
      qt.setValue("Descriptions/05.03.2006", value);
    }
    QCOMPARE(read(folder.filePath("qt.ini")), value);
  }

  // Lines the reader has no use for stay where they were when the file is
  // written again; a key given a value replaces its unreadable line.
  void unknownLinesSurviveARewrite() {
    // The file mixes comments of both kinds, a key without "=", a value without a key, @Variant
    // lines, a blank line and a section that holds only a comment.
    QFile file(folder.filePath("plain.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "; written by hand\n"
        "[General]\n"
        "# the window\n"
        "Top=1500\n"
        "Left\n"
        "=orphan\n"
        "Ecliptic=@Variant(\\0\\0\\0\\x1\\x1)\n"
        "Color=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
        "\n"
        "[Descriptions]\n"
        "; notes below\n"
        "05.03.2006=one\n"
        "[Old]\n"
        "; a section without keys\n");
    file.close();
    {
      // Top is changed, Color replaces an unreadable @Variant line, and a new note is added; Sync
      // writes the whole file again.
      SettingsStore store(folder.filePath("plain.ini"));
      store.WriteInt("Top", 1200);
      store.WriteInt("Color", 3);
      store.WriteSetting(SettingsStore::kNotesSection, "06.03.2006", "two");
      QVERIFY(store.Sync());
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    // Each line the reader could not use must still be in the rewritten text.
    for (const char* line :
         {"; written by hand", "# the window", "\nLeft\n", "=orphan", "Ecliptic=@Variant(",
          "; notes below", "[Old]", "; a section without keys"}) {
      QVERIFY2(text.contains(line), line);
    }
    // Comments stay in place relative to the section or key that followed them.
    QVERIFY(text.indexOf("; written by hand") < text.indexOf("[General]"));
    QVERIFY(text.indexOf("# the window") < text.indexOf("Top=1200"));
    QVERIFY(text.indexOf("; notes below") > text.indexOf("[Descriptions]"));
    QVERIFY(text.indexOf("; notes below") < text.indexOf("05.03.2006=one"));
    QCOMPARE(text.count("Color="), 1);  // the new value, not the old line too
    QCOMPARE(text.count("Top="), 1);
    // A fresh store reads the new values and both notes, the one kept from the old file and the
    // one added.
    SettingsStore reread(folder.filePath("plain.ini"));
    QCOMPARE(reread.ReadInt("Top", 0), 1200);
    QCOMPARE(reread.ReadInt("Color", 0), 3);
    QCOMPARE(reread.ReadSetting(SettingsStore::kNotesSection, "05.03.2006", ""), QString("one"));
    QCOMPARE(reread.ReadSetting(SettingsStore::kNotesSection, "06.03.2006", ""), QString("two"));
  }
};

QTEST_GUILESS_MAIN(PlainIniTest)
#include "plain_ini_test.moc"
