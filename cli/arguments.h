#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/serial_date.h"

namespace selenar::cli {

// Bad input on the command line; main prints it on one line and exits with 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The output could not be written; main prints it on one line and exits with 1.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The input as an error message shows it: in quotes, on one line, with
// control characters and broken UTF-8 escaped, cut after 60 characters.
std::string Quoted(std::string_view input);

// A local moment within 1 January 1900 .. 31 December 2100:
// "YYYY-MM-DD", "YYYY-MM-DD HH:MM[:SS]", "YYYY-MM-DDTHH:MM[:SS]", the same
// with "Z" or a UTC offset ("+03:00", "+0300", "+03"), which is then
// converted to the local zone, or "now"/"today" (the present moment),
// "tomorrow" and "yesterday" (a day later or earlier).
SerialDate ParseMoment(std::string_view text);

// The same, keeping the instant: in the repeated autumn hour "02:30+01:00"
// and "02:30+02:00" are the same local moment but not the same instant.
struct Moment {
  SerialDate local;
  SerialDate universal;
};
Moment ParseInstant(std::string_view text);

// "YYYY-MM-DD" or one of the words above, as 00:00 of that local date.
SerialDate ParseDate(std::string_view text);

struct YearMonth {
  int year;
  int month;
};
// "YYYY-MM" within January 1900 .. December 2100, or a word above for its month.
YearMonth ParseYearMonth(std::string_view text);

// A whole number within [low, high]; `what` names the option in the message.
int ParseInteger(std::string_view text, int low, int high, std::string_view what);

// A Universal Time instant in ISO 8601 as local time with the offset in
// force then, "2026-10-25T02:30:00+01:00" (so the repeated autumn hour stays
// unambiguous), or in UT with "Z".
std::string LocalIsoText(SerialDate universal);
std::string UtcIsoText(SerialDate universal);
// "YYYY-MM-DD".
std::string DateIsoText(SerialDate moment);

// "+03:00", "-05:00", "+00:00" for an offset east of UT in minutes.
std::string UtcOffsetText(int minutesEast);

}  // namespace selenar::cli
