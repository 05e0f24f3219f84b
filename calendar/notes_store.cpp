#include "calendar/notes_store.h"

#include "engine/word_tables.h"

namespace selenar {

QString NotesStore::NoteKey(SerialDate date) {
  const CalendarFields f = date.Fields();
  return QString::fromStdString(PadNumber(f.day, 2) + "." + PadNumber(f.month, 2) + "." +
                                PadNumber(f.year, 4));
}

QString NotesStore::Path(SerialDate date) const {
  return QString(kGroup) + "/" + NoteKey(date);
}

QString NotesStore::ReadNote(SerialDate date) const {
  return settings_.value(Path(date)).toString();
}

bool NotesStore::SaveNote(SerialDate date, const QString& text) {
  settings_.setValue(Path(date), text);
  return Sync();
}

bool NotesStore::DeleteNote(SerialDate date) {
  settings_.remove(Path(date));
  return Sync();
}

bool NotesStore::Sync() {
  settings_.sync();
  return settings_.status() == QSettings::NoError;
}

}  // namespace selenar
