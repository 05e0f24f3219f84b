/*
 * Converts between the program's SerialDate moments and the Qt date-time values the pickers hold,
 * and builds two pickers on top of them. MomentPicker is a QDateTimeEdit in UTC spec, bounded from
 * FirstSelectableDate to the last second of kLastYear, which passes Qt's change on as
 * momentChanged and selects the field under a Tab focus or a plain click. MonthPicker is a
 * read-only spin box that holds a SerialDate, shows its month's name, and steps only within that
 * moment's year.
 */
#include "panel/moment_pickers.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTimeZone>
#include <algorithm>

#include "engine/calendar_range.h"
#include "engine/word_tables.h"

namespace selenar {

// Copies the calendar fields one to one into a UTC value, so no zone offset is added;
// FromPickerValue reads the same fields back, which makes the round trip exact.
QDateTime ToPickerValue(SerialDate moment) {
  const CalendarFields f = moment.Fields();
  return {QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second), QTimeZone::utc()};
}

SerialDate FromPickerValue(const QDateTime& value) {
  const QDate date = value.date();
  const QTime time = value.time();
  return SerialDate::FromFields(date.year(), date.month(), date.day(), time.hour(), time.minute(),
                                time.second());
}

MomentPicker::MomentPicker(QWidget* parent, const QString& name, const QString& format)
    : QDateTimeEdit(parent) {
  setObjectName(name);
  setTimeSpec(Qt::UTC);
  setDisplayFormat(format);
  // Up to the last second: a picker showing only hours and minutes compares
  // the time of day with the bound's, and a moment carries seconds.
  const SerialDate lastSecond = SerialDate::FromFields(kLastYear, 12, 31, 23, 59, 59);
  setDateTimeRange(ToPickerValue(FirstSelectableDate()), ToPickerValue(lastSecond));
  connect(this, &QDateTimeEdit::dateTimeChanged, this, &MomentPicker::momentChanged);
  lineEdit()->installEventFilter(this);
}

void MomentPicker::focusInEvent(QFocusEvent* event) {
  QDateTimeEdit::focusInEvent(event);
  // Only Tab and Backtab select the whole current section, so typed digits replace it; focus
  // gained any other way keeps Qt's default cursor.
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
    setSelectedSection(currentSection());
  }
}

bool MomentPicker::eventFilter(QObject* watched, QEvent* event) {
  // A click that selected nothing by dragging selects the field under it.
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
      !lineEdit()->hasSelectedText()) {
    setSelectedSection(currentSection());
  }
  return QDateTimeEdit::eventFilter(watched, event);
}

MonthPicker::MonthPicker(QWidget* parent, const QString& name) : QAbstractSpinBox(parent) {
  setObjectName(name);
  lineEdit()->setReadOnly(true);  // months are chosen by stepping, not typed
  SetMoment(FirstSelectableDate());
}

void MonthPicker::SetMoment(SerialDate moment) {
  // Compared before assigning, so the signal fires only on a real change, while the text is still
  // refreshed each time.
  const bool changed = moment != moment_;
  moment_ = moment;
  lineEdit()->setText(QString::fromStdString(std::string(MonthName(moment.Fields().month))));
  if (changed) emit momentChanged();
}

void MonthPicker::stepBy(int steps) {
  const CalendarFields f = moment_.Fields();
  // The year never changes: stepping by 2 from November gives clamp(13, 1, 12) = 12, December.
  SetMoment(WithYearMonth(moment_, f.year, std::clamp(f.month + steps, 1, 12)));
}

QAbstractSpinBox::StepEnabled MonthPicker::stepEnabled() const {
  const int month = moment_.Fields().month;
  StepEnabled enabled = StepNone;
  if (month > 1) enabled |= StepDownEnabled;
  if (month < 12) enabled |= StepUpEnabled;
  return enabled;
}

}  // namespace selenar
