/*
 * Formats a SerialDate as date texts from its calendar fields, and reads the general form back.
 * ParseGeneralDateText accepts the forms GeneralDateText writes, so a moment shown to the second
 * reads back to that second.
 */
#include "engine/date_text.h"

#include <regex>

#include "engine/word_tables.h"

namespace selenar {

std::string GeneralDateText(SerialDate moment) {
  const CalendarFields f = moment.Fields();
  std::string text = PadNumber(f.day, 2) + "." + PadNumber(f.month, 2) + "." + PadNumber(f.year, 4);
  // Midnight drops the time. The parser's optional time group then reads it back as 0:00:00.
  if (f.hour == 0 && f.minute == 0 && f.second == 0) return text;
  return text + " " + std::to_string(f.hour) + ":" + PadNumber(f.minute, 2) + ":" +
         PadNumber(f.second, 2);
}

std::string LongDateText(SerialDate moment, bool twoDigitDay) {
  const CalendarFields f = moment.Fields();
  const std::string day = twoDigitDay ? PadNumber(f.day, 2) : std::to_string(f.day);
  return day + " " + std::string(MonthGenitiveName(f.month)) + " " + std::to_string(f.year);
}

std::string ShortTimeText(SerialDate moment) {
  const CalendarFields f = moment.Fields();
  return std::to_string(f.hour) + ":" + PadNumber(f.minute, 2);
}

std::optional<SerialDate> ParseGeneralDateText(std::string_view text) {
  static const std::regex pattern(R"((\d{2})\.(\d{2})\.(\d{4})(?: (\d{1,2}):(\d{2}):(\d{2}))?)");
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_match(text.begin(), text.end(), match, pattern)) return std::nullopt;
  // An unmatched time group counts as zero, so "01.03.2006" yields midnight.
  const auto number = [&match](int i) { return match[i].matched ? std::stoi(match[i].str()) : 0; };
  const int day = number(1), month = number(2), year = number(3);
  const int hour = number(4), minute = number(5), second = number(6);
  // The regex checks only digit counts, so "31.02.2006" or "25:00:00" are turned away here.
  if (!IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  return SerialDate::FromFields(year, month, day, hour, minute, second);
}

std::string DtCor(std::string_view text) {
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos || colon + 1 < 4) return std::string(text);
  // In "06.01.2000 18:14:45.5" the last colon is at 16, so 19 characters, "06.01.2000 18:14:45",
  // are kept. substr stops at the text's end when fewer follow.
  return std::string(text.substr(0, colon + 1 + 2));
}

}  // namespace selenar
