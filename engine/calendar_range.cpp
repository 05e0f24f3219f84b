#include "engine/calendar_range.h"

namespace selenar {

SerialDate FirstSelectableDate() { return SerialDate::FromFields(kFirstYear, 1, 1); }

SerialDate LastSelectableDate() { return SerialDate::FromFields(kLastYear, 12, 31); }

bool IsSelectableMoment(SerialDate local) {
  const CalendarFields f = local.Fields();
  return f.year >= kFirstYear && f.year <= kLastYear;
}

SerialDate NearestSelectableMoment(SerialDate local) {
  if (IsSelectableMoment(local)) return local;
  // A clock that reads no number at all is treated as the start.
  if (!(local.Instant() > FirstSelectableDate().Instant())) return FirstSelectableDate();
  return SerialDate::FromFields(kLastYear, 12, 31, 23, 59, 59);
}

}  // namespace selenar
