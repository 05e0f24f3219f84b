#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>

#include "calendar/notes_store.h"
#include "engine/day_values.h"
#include "engine/time_zone.h"

namespace selenar {

// The printed month: one page with the month's title and time zone, a
// seven-column grid with each date's lunar days, signs, new and full moons
// and the first lines of its note, and a legend of the signs. Everything is
// vector text in black, so it reads on any printer and in a PDF.
class MonthPrint {
 public:
  // Lunar days and phases in the chosen Moon model.
  explicit MonthPrint(const NotesStore& notes, const TimeZone& zone = SystemZone(),
                      const MoonOptions& options = {})
      : notes_(notes), zone_(zone), options_(options) {}

  // A4 landscape with 10 mm margins, which the page is laid out for.
  static QPageLayout PageLayout();

  // "Часовой пояс: Europe/Moscow, UTC+3" (two offsets when the month
  // changes them).
  QString ZoneText(int year, int month) const;

  // Paints the month onto the device's current page, scaled to its paint
  // area; false when the device cannot be painted on.
  bool Paint(QPagedPaintDevice* device, int year, int month) const;

 private:
  const NotesStore& notes_;
  const TimeZone& zone_;
  MoonOptions options_;
};

}  // namespace selenar
