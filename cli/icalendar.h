#pragma once

#include <string>
#include <string_view>

#include "engine/serial_date.h"

namespace selenar::cli {

// A TEXT value with backslash, semicolon and comma escaped and line breaks
// written as \n; other control characters, which TEXT may not hold, dropped.
std::string EscapeText(std::string_view text);

// A content line ending in CR LF, folded so that no line is longer than 75
// octets: a continuation starts with a space, and a UTF-8 character is
// never split.
std::string FoldedLine(std::string_view line);

// A Universal Time moment to the nearest second: "20000106T181445Z".
std::string UtcDateTimeText(SerialDate universal);

}  // namespace selenar::cli
