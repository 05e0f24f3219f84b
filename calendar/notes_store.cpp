#include "calendar/notes_store.h"

#include "engine/word_tables.h"
#include "ui/replaceable_file.h"

namespace selenar {

namespace {

// Sets the value, or removes the key for none.
void Apply(QSettings& settings, const QString& key, const std::optional<QString>& text) {
  if (text) {
    settings.setValue(key, *text);
  } else {
    settings.remove(key);
  }
}

}  // namespace

QString NotesStore::NoteKey(SerialDate date) {
  const CalendarFields f = date.Fields();
  return QString::fromStdString(PadNumber(f.day, 2) + "." + PadNumber(f.month, 2) + "." +
                                PadNumber(f.year, 4));
}

bool NotesStore::IsBlank(const QString& text) { return text.trimmed().isEmpty(); }

QString NotesStore::Path(SerialDate date) const { return QString(kGroup) + "/" + NoteKey(date); }

QString NotesStore::DraftPath(SerialDate date) const {
  return QString(kDraftGroup) + "/" + NoteKey(date);
}

QString NotesStore::ReadNote(SerialDate date) const {
  const QString text = settings_.value(Path(date)).toString();
  return IsBlank(text) ? QString() : text;
}

bool NotesStore::SaveNote(SerialDate date, const QString& text) {
  if (IsBlank(text)) return DeleteNote(date);
  return Write(Path(date), text);
}

bool NotesStore::DeleteNote(SerialDate date) { return Write(Path(date), std::nullopt); }

QString NotesStore::ReadDraft(SerialDate date) const {
  return settings_.value(DraftPath(date)).toString();
}

bool NotesStore::SaveDraft(SerialDate date, const QString& text) {
  return Write(DraftPath(date), text);
}

bool NotesStore::DeleteDraft(SerialDate date) {
  // Most dates have none: nothing to write then.
  if (!settings_.contains(DraftPath(date))) return true;
  return Write(DraftPath(date), std::nullopt);
}

bool NotesStore::Write(const QString& key, const std::optional<QString>& text) {
  if (!IsReplaceableFile(settings_.fileName())) return false;
  // A settings object keeps the first error it met for good; a writer of its
  // own per change, over the same file, reports this change alone, so a save
  // after the disk has recovered succeeds.
  QSettings writer(settings_.fileName(), settings_.format());
  const std::optional<QString> stored =
      writer.contains(key) ? std::optional(writer.value(key).toString()) : std::nullopt;
  Apply(writer, key, text);
  writer.sync();
  if (writer.status() == QSettings::NoError) return true;
  // The settings objects of one process share one copy of the file in
  // memory, where the failed change is still pending: the next write that
  // succeeds, of any key, would store it. Put the stored text back there.
  Apply(writer, key, stored);
  return false;
}

}  // namespace selenar
