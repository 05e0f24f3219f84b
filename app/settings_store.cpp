/*
 * Wraps one QSettings file in the plain INI format, with string reads and writes plus typed
 * helpers for the main section. Open decides once whether the path may be replaced. If it may not,
 * the settings are bound to a path that cannot be created, so reads find nothing and Sync returns
 * false without writing. Typed reads pass their fallback through the string read, so a missing key
 * and an unparsable value both end at the fallback.
 */
#include "app/settings_store.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cmath>

#include "app/plain_ini_format.h"
#include "ui/replaceable_file.h"

namespace selenar {

SettingsStore::SettingsStore() {
  // Where Qt keeps a user-scope file of this organisation and application.
  Open(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
       "/Vardo_Programming/Selenar.conf");
}

SettingsStore::SettingsStore(const QString& fileName) { Open(fileName); }

void SettingsStore::Open(const QString& fileName) {
  fileName_ = fileName;
  // writable_ is fixed once per Open and checked by Sync before every write.
  writable_ = IsReplaceableFile(fileName);
  if (writable_) {
    settings_ = std::make_unique<QSettings>(fileName, PlainIniFormat());
    return;
  }
  // Reading a pipe would block, and a write would replace the device the
  // link names. The settings live in memory over a file that cannot be
  // made, even by root: its folder is a plain file.
  QFile blocker(standIn_.filePath("blocked"));
  blocker.open(QIODevice::WriteOnly);
  settings_ =
      std::make_unique<QSettings>(standIn_.filePath("blocked/Selenar.conf"), PlainIniFormat());
}

QString SettingsStore::RefusalText() const {
  return QString(
             "Файл настроек %1 не является обычным файлом. Программа не будет ни читать, "
             "ни записывать его: настройки и заметки этого сеанса не сохранятся.")
      .arg(QDir::toNativeSeparators(fileName_));
}

QString SettingsStore::Path(const QString& section, const QString& key) const {
  // An empty section puts the key at the top level, which WritePlainIni writes under [General].
  return section.isEmpty() ? key : section + "/" + key;
}

QString SettingsStore::ReadSetting(const QString& section, const QString& key,
                                   const QString& fallback) const {
  const QVariant value = settings_->value(Path(section, key));
  // An absent key gives the fallback; a key present with an empty value gives the empty string.
  return value.isValid() ? value.toString() : fallback;
}

void SettingsStore::WriteSetting(const QString& section, const QString& key, const QString& text) {
  settings_->setValue(Path(section, key), text);
}

void SettingsStore::DeleteSetting(const QString& section, const QString& key) {
  settings_->remove(Path(section, key));
}

bool SettingsStore::Sync() {
  if (!writable_) return false;
  settings_->sync();
  // sync() writes through WritePlainIni; a refused or short write shows as a status other than
  // NoError.
  return settings_->status() == QSettings::NoError;
}

// Takes true or false in any letter case, or any number with non-zero meaning true: " 0.5" gives
// true, "0" false, and "yes" no value.
std::optional<bool> ParseBoolText(const QString& text) {
  const QString word = text.trimmed();
  if (word.compare("true", Qt::CaseInsensitive) == 0) return true;
  if (word.compare("false", Qt::CaseInsensitive) == 0) return false;
  bool isNumber = false;
  const double number = word.toDouble(&isNumber);
  if (isNumber) return number != 0.0;
  return std::nullopt;
}

bool SettingsStore::ReadBool(const QString& key, bool fallback) const {
  // The fallback goes in as text, so a missing key parses back to the fallback itself.
  return ParseBoolText(ReadSetting(kMainSection, key, fallback ? "True" : "False"))
      .value_or(fallback);
}

int SettingsStore::ReadInt(const QString& key, int fallback) const {
  bool ok = false;
  // A value such as "12.5" or "abc" fails toInt and gives the fallback.
  const int value = ReadSetting(kMainSection, key, QString::number(fallback)).trimmed().toInt(&ok);
  return ok ? value : fallback;
}

double SettingsStore::ReadSingle(const QString& key, double fallback) const {
  bool ok = false;
  QString text = ReadSetting(kMainSection, key, QString::number(fallback)).trimmed();
  // Either decimal separator is read, whatever the locale that wrote it.
  const double value = text.replace(',', '.').toDouble(&ok);
  // "inf" or "nan" can parse, but isfinite rejects them in favour of the fallback.
  return ok && std::isfinite(value) ? value : fallback;
}

void SettingsStore::WriteBool(const QString& key, bool value) {
  WriteSetting(kMainSection, key, value ? "True" : "False");
}

void SettingsStore::WriteInt(const QString& key, int value) {
  WriteSetting(kMainSection, key, QString::number(value));
}

void SettingsStore::WriteSingle(const QString& key, double value) {
  // Nine significant digits write 0.1 as 0.1 and are enough to read any float back exactly.
  WriteSetting(kMainSection, key, QString::number(value, 'g', 9));
}

}  // namespace selenar
