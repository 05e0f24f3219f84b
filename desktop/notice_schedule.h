#pragma once

#include <QSettings>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "engine/serial_date.h"
#include "engine/time_zone.h"

namespace selenar {

// One desktop notification: a day's note or a coming new or full moon.
struct Notice {
  enum class Kind { Note, NewMoon, FullMoon };
  Kind kind = Kind::Note;
  SerialDate moment;  // local: the note's date, or the phase's instant
  QString title;  // "Заметка на 12 декабря", "Полнолуние сегодня в 4:29"
  QString body;
};

// Decides which notifications are due. A day's note is told once a day:
// when the program first runs that day, or at 09:00 when it has been running
// since an earlier day. A new or full moon is told two hours before its
// instant, or at the first check after that while the instant is still to
// come. What was told is remembered in the settings, so a restart on the
// same day repeats nothing.
class NoticeSchedule {
 public:
  using NoteReader = std::function<QString(SerialDate date)>;

  // startedLocal is when the program started, in local time.
  NoticeSchedule(QSettings& settings, NoteReader readNote, SerialDate startedLocal,
                 const TimeZone& zone = SystemZone());

  // "О заметках" and "О новолунии и полнолунии".
  bool notesOn = true;
  bool phasesOn = false;
  // Phase instants and the Moon's place from the precise Moon.
  bool precise = false;

  static constexpr int kNoteHour = 9;
  static constexpr double kPhaseLeadDays = 2.0 / 24.0;
  // The settings that remember the last note day and the last phase told.
  static constexpr const char* kNoteDayKey = "NoticeNoteDay";
  static constexpr const char* kPhaseKey = "NoticePhase";

  // The notices due at the local moment that were not told yet; they count
  // as told from now on.
  std::vector<Notice> Take(SerialDate nowLocal);

  // The first lines of a note, as a notification shows them.
  static QString NoteLines(const QString& note);

 private:
  std::optional<Notice> NoteNotice(SerialDate nowLocal);
  std::optional<Notice> PhaseNotice(SerialDate nowLocal);
  void Remember(const char* key, const QString& value);

  QSettings& settings_;
  NoteReader readNote_;
  SerialDate started_;
  const TimeZone& zone_;
};

}  // namespace selenar
