/*
 * Take asks NoteNotice and then PhaseNotice, each only when its switch is on. Each looks up its
 * settings key first and writes it through Remember before returning a notice. So whatever Take
 * returns counts as told, even if nothing shows it.
 */
#include "desktop/notice_schedule.h"

#include <QStringList>

#include "engine/date_text.h"
#include "engine/lunar_phases.h"
#include "engine/precise_moon.h"
#include "engine/precise_phases.h"
#include "engine/word_tables.h"
#include "engine/zodiac.h"

namespace selenar {

namespace {

// At most three non-empty note lines, each at most 100 characters including the ellipsis.
constexpr int kNoteLines = 3;
constexpr int kLineLength = 100;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

NoticeSchedule::NoticeSchedule(QSettings& settings, NoteReader readNote, SerialDate startedLocal,
                               const TimeZone& zone)
    : settings_(settings), readNote_(std::move(readNote)), started_(startedLocal), zone_(zone) {}

std::vector<Notice> NoticeSchedule::Take(SerialDate nowLocal) {
  std::vector<Notice> due;
  if (notesOn) {
    if (auto notice = NoteNotice(nowLocal)) due.push_back(*notice);
  }
  if (phasesOn) {
    if (auto notice = PhaseNotice(nowLocal)) due.push_back(*notice);
  }
  return due;
}

QString NoticeSchedule::NoteLines(const QString& note) {
  QString plain = note;
  plain.replace("\r\n", "\n").replace('\r', '\n');
  QStringList lines;
  bool more = false;
  for (const QString& line : plain.split('\n')) {
    const QString text = line.trimmed();
    if (text.isEmpty()) continue;
    if (lines.size() == kNoteLines) {
      more = true;
      break;
    }
    // A long line keeps 99 characters and gains "…", 100 in all.
    lines << (text.size() > kLineLength ? text.left(kLineLength - 1) + "…" : text);
  }
  // A fourth non-empty line marks the last kept line with " …": "a\nb\n\nc\nd" becomes "a\nb\nc
  // …". lines is not empty here, because more is set only after three lines.
  if (more && !lines.back().endsWith("…")) lines.back() += " …";
  return lines.join('\n');
}

std::optional<Notice> NoticeSchedule::NoteNotice(SerialDate nowLocal) {
  const SerialDate today = DateOnly(nowLocal);
  const QString day = FromUtf8(GeneralDateText(today));
  if (settings_.value(kNoteDayKey).toString() == day) return std::nullopt;
  // Running since an earlier day: the note waits for the morning.
  if (!IsSameDate(started_, nowLocal) && nowLocal.Fields().hour < kNoteHour) return std::nullopt;
  // The day is done even without a note, so that one written later today
  // does not pop up a minute after it was typed.
  Remember(kNoteDayKey, day);
  const QString note = readNote_(today);
  if (note.trimmed().isEmpty()) return std::nullopt;
  const CalendarFields f = today.Fields();
  return Notice{Notice::Kind::Note, today,
                QString("Заметка на %1 %2").arg(f.day).arg(FromUtf8(MonthGenitiveName(f.month))),
                NoteLines(note)};
}

std::optional<Notice> NoticeSchedule::PhaseNotice(SerialDate nowLocal) {
  const SerialDate now = LocalToUniversal(nowLocal, zone_);
  // Both next phases are found in universal time, and the nearer one is the one told.
  const SerialDate newMoon = precise ? PreciseNextNewMoon(now) : NextNewMoon(now);
  const SerialDate fullMoon = precise ? PreciseNextFullMoon(now) : NextFullMoon(now);
  const bool full = fullMoon < newMoon;
  const SerialDate instant = full ? fullMoon : newMoon;
  // kPhaseLeadDays is two hours, so an instant three hours away waits for a later check.
  if (instant.Instant() - now.Instant() > kPhaseLeadDays) return std::nullopt;
  const SerialDate local = UniversalToLocal(instant, zone_);
  // The key is the text of the instant's local moment, so each phase is told once and the next
  // phase brings a new key.
  const QString key = FromUtf8(GeneralDateText(local));
  if (settings_.value(kPhaseKey).toString() == key) return std::nullopt;
  Remember(kPhaseKey, key);
  const QString title =
      QString("%1 %2 в %3")
          .arg(full ? "Полнолуние" : "Новолуние",
               IsSameDate(local, nowLocal) ? "сегодня" : "завтра", FromUtf8(ShortTimeText(local)));
  const QString body = FromUtf8(LongDateText(local)) + ", Луна " +
                       FromUtf8(SignPositionTextOfLongitude(precise ? PreciseMoonLongitude(instant)
                                                                    : MoonLongitude(instant)));
  return Notice{full ? Notice::Kind::FullMoon : Notice::Kind::NewMoon, local, title, body};
}

void NoticeSchedule::Remember(const char* key, const QString& value) {
  settings_.setValue(key, value);
  // sync writes the key at once, so a restart right after still sees it.
  settings_.sync();
}

}  // namespace selenar
