#include "calendar/notes_store.h"

#include "engine/word_tables.h"

namespace selenar {

QString NotesStore::NoteKey(SerialDate date) {
  const CalendarFields f = date.Fields();
  return QString::fromStdString(PadNumber(f.day, 2) + "." + PadNumber(f.month, 2) + "." +
                                PadNumber(f.year, 4));
}

QString NotesStore::Path(SerialDate date) const { return QString(kGroup) + "/" + NoteKey(date); }

QString NotesStore::ReadNote(SerialDate date) const {
  return settings_.value(Path(date)).toString();
}

bool NotesStore::SaveNote(SerialDate date, const QString& text) {
  return Write([&](QSettings& writer) { writer.setValue(Path(date), text); });
}

bool NotesStore::DeleteNote(SerialDate date) {
  return Write([&](QSettings& writer) { writer.remove(Path(date)); });
}

bool NotesStore::Write(const std::function<void(QSettings&)>& change) {
  // A settings object keeps the first error it met for good; a writer of its
  // own per change, over the same file (which settings objects of one
  // process share), reports this change alone, so a save after the disk
  // has recovered succeeds.
  QSettings writer(settings_.fileName(), settings_.format());
  change(writer);
  writer.sync();
  return writer.status() == QSettings::NoError;
}

}  // namespace selenar
