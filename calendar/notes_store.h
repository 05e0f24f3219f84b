#pragma once

#include <QSettings>
#include <QString>
#include <optional>

#include "engine/serial_date.h"

namespace selenar {

// The day notes in the settings store: one text per date in the group
// "Descriptions", keyed "dd.MM.yyyy". Every change goes to disk at once.
class NotesStore {
 public:
  explicit NotesStore(QSettings& settings) : settings_(settings) {}

  static constexpr const char* kGroup = "Descriptions";
  // Text left in an open editor when the program was told to end, one per
  // date, offered the next time the editor opens for that date.
  static constexpr const char* kDraftGroup = "Drafts";
  // "05.03.2006"; the time of day never enters the key.
  static QString NoteKey(SerialDate date);

  // A text of white space only (of any kind) is no note.
  static bool IsBlank(const QString& text);

  // The stored text, empty when the date has none.
  QString ReadNote(SerialDate date) const;
  // Stores the text exactly as given, or removes the note for a blank text;
  // false when it could not be written to disk.
  bool SaveNote(SerialDate date, const QString& text);
  // Removes the date's note, if any; false when the store could not be
  // written.
  bool DeleteNote(SerialDate date);

  QString ReadDraft(SerialDate date) const;
  bool SaveDraft(SerialDate date, const QString& text);
  bool DeleteDraft(SerialDate date);

 private:
  // Stores the text under the key, or removes the key for none.
  bool Write(const QString& key, const std::optional<QString>& text);
  QString Path(SerialDate date) const;
  QString DraftPath(SerialDate date) const;

  QSettings& settings_;
};

}  // namespace selenar
