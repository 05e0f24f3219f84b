/*
 * Turns command-line words into moments, dates, months and integers, and formats moments back as
 * ISO 8601 text. Every parser throws UsageError with the offending input passed through Quoted,
 * which walks it with Utf8Sequence so that broken UTF-8 and control characters come out escaped.
 * ParseInstant is the core: ParseMoment keeps its local half, and ParseDate reuses it after a
 * stricter pattern. The relative words are tried before any pattern.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "engine/calendar_range.h"
#include "engine/time_zone.h"
#include "engine/word_tables.h"

namespace selenar::cli {

namespace {

// Optional groups that took no part, such as omitted seconds, read as 0.
int Number(const std::ssub_match& match) { return match.matched ? std::stoi(match.str()) : 0; }

std::string RangeMessage() {
  return "date outside 1 January " + std::to_string(kFirstYear) + " .. 31 December " +
         std::to_string(kLastYear);
}

// The length of the UTF-8 sequence at text[i] and its code point; 0 when the
// bytes there are not valid UTF-8.
std::size_t Utf8Sequence(std::string_view text, std::size_t i, char32_t& code) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char lead = byte(0);
  // 0xC0 and 0xC1 are refused as leads because they could only start an overlong two-byte form.
  // Leads from 0xF5 up would pass U+10FFFF.
  std::size_t length = lead < 0x80                   ? 1
                       : lead >= 0xC2 && lead < 0xE0 ? 2
                       : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF5 ? 4
                                                     : 0;
  if (length == 0 || i + length > text.size()) return 0;
  // The lead keeps only its payload bits: 0x7F >> 2 = 0x1F for two bytes, 0x0F for three, 0x07 for
  // four. "é" is C3 A9: 0xC3 & 0x1F = 0x03, then (0x03 << 6) | 0x29 = 0xE9.
  code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(k) & 0x3F);
  }
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  // Overlong forms (below the least code point for their length), values past U+10FFFF and UTF-16
  // surrogates all count as invalid.
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string Quoted(std::string_view input) {
  constexpr int kShownCharacters = 60;
  std::string text = "'";
  int shown = 0;
  // shown counts characters, not bytes: a valid sequence and an escaped run each count once. A
  // 61-character input therefore shows 60 characters followed by "...".
  for (std::size_t i = 0; i < input.size(); ++shown) {
    if (shown == kShownCharacters) {
      text += "...";
      break;
    }
    char32_t code = 0;
    const std::size_t length = Utf8Sequence(input, i, code);
    // Control characters, C1 included, would steer the terminal.
    if (length == 0 || code < 0x20 || (code >= 0x7F && code < 0xA0)) {
      // An invalid byte is escaped alone (length 0 becomes 1) and the scan resumes at the next
      // byte. A valid control character has every byte escaped, so U+0085 appears as \xc2\x85.
      for (const std::size_t end = i + std::max<std::size_t>(length, 1); i < end; ++i) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(input[i]));
        text += escaped;
      }
      continue;
    }
    text.append(input.substr(i, length));
    i += length;
  }
  return text + "'";
}

namespace {

// The present moment and its neighbours.
bool RelativeMoment(std::string_view word, Moment& moment) {
  int days = 0;
  if (word == "now" || word == "today") {
    days = 0;
  } else if (word == "tomorrow") {
    days = 1;
  } else if (word == "yesterday") {
    days = -1;
  } else {
    return false;
  }
  moment.universal = UniversalNow().AddDays(days);
  moment.local = UniversalToLocal(moment.universal);
  // The relative words either succeed or throw; false means only that the word is none of them.
  if (!IsSelectableMoment(moment.local)) throw UsageError(RangeMessage() + ": " + Quoted(word));
  return true;
}

// Minutes east of UT from "Z", "+03:00", "+0300" or "+03".
int OffsetMinutes(const std::string& text) {
  if (text == "Z" || text == "z") return 0;
  const int hours = std::stoi(text.substr(1, 2));
  const std::string rest = text.substr(3);
  // The text is what the offset group matched. "+03" leaves rest empty, "+0300" gives "00", and
  // "+03:00" skips the colon. "-05:30" gives -(5*60 + 30) = -330. Hours are not bounded here;
  // ParseInstant rejects offsets over 18 hours.
  const int minutes = rest.empty() ? 0 : std::stoi(rest.substr(rest[0] == ':' ? 1 : 0));
  if (minutes > 59) throw UsageError("no such UTC offset: " + Quoted(text));
  return (text[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
}

}  // namespace

SerialDate ParseMoment(std::string_view text) { return ParseInstant(text).local; }

Moment ParseInstant(std::string_view text) {
  Moment relative;
  if (RelativeMoment(text, relative)) return relative;
  static const std::regex pattern(
      R"((\d{4})-(\d{2})-(\d{2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?(Z|z|[+-]\d{2}(?::?\d{2})?)?)?)");
  std::smatch match;
  const std::string input(text);
  if (!std::regex_match(input, match, pattern)) {
    throw UsageError("cannot read the moment " + Quoted(input) +
                     ": write YYYY-MM-DD, YYYY-MM-DD HH:MM[:SS][+HH:MM] or now");
  }
  const int year = Number(match[1]), month = Number(match[2]), day = Number(match[3]);
  const int hour = Number(match[4]), minute = Number(match[5]), second = Number(match[6]);
  const int offset = match[7].matched ? OffsetMinutes(match[7].str()) : 0;
  if (!IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59 ||
      std::abs(offset) > 18 * 60) {
    throw UsageError("no such date or time: " + Quoted(input));
  }
  const SerialDate fields = SerialDate::FromFields(year, month, day, hour, minute, second);
  // The range is one of local dates; an instant with its offset is read as
  // the local time of that instant.
  if (!match[7].matched && !IsSelectableMoment(fields)) {
    throw UsageError(RangeMessage() + ": " + Quoted(input));
  }
  Moment moment;
  // With an offset, the instant is the fields minus that offset: "02:30+03:00" becomes 23:30 UT
  // the day before. Without one, the local zone decides.
  moment.universal = match[7].matched ? fields.AddMinutes(-offset) : LocalToUniversal(fields);
  moment.local = match[7].matched ? UniversalToLocal(moment.universal) : fields;
  if (!IsSelectableMoment(moment.local)) throw UsageError(RangeMessage() + ": " + Quoted(input));
  return moment;
}

SerialDate ParseDate(std::string_view text) {
  Moment relative;
  if (RelativeMoment(text, relative)) {
    const CalendarFields f = relative.local.Fields();
    // A relative word keeps only its date, dropping the time of day.
    return SerialDate::FromFields(f.year, f.month, f.day);
  }
  static const std::regex pattern(R"(\d{4}-\d{2}-\d{2})");
  const std::string input(text);
  if (!std::regex_match(input, pattern)) {
    throw UsageError("cannot read the date " + Quoted(input) + ": write YYYY-MM-DD or today");
  }
  // The pattern rules out a time and offset, so ParseMoment yields 00:00 of the date and applies
  // the same range check.
  return ParseMoment(input);
}

YearMonth ParseYearMonth(std::string_view text) {
  Moment relative;
  if (RelativeMoment(text, relative)) {
    const CalendarFields f = relative.local.Fields();
    return {f.year, f.month};
  }
  static const std::regex pattern(R"((\d{4})-(\d{2}))");
  std::smatch match;
  const std::string input(text);
  if (!std::regex_match(input, match, pattern)) {
    throw UsageError("cannot read the month " + Quoted(input) + ": write YYYY-MM or now");
  }
  const int year = Number(match[1]), month = Number(match[2]);
  if (month < 1 || month > 12) throw UsageError("no such month: " + Quoted(input));
  if (year < kFirstYear || year > kLastYear)
    throw UsageError(RangeMessage() + ": " + Quoted(input));
  return {year, month};
}

int ParseInteger(std::string_view text, int low, int high, std::string_view what) {
  int value = 0;
  // from_chars takes a leading minus but no plus sign or spaces, and overflow comes back as an
  // error. The end check rejects trailing characters, as in "12x".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    throw UsageError(std::string(what) + " must be a whole number from " + std::to_string(low) +
                     " to " + std::to_string(high) + ", not " + Quoted(text));
  }
  return value;
}

std::string DateIsoText(SerialDate moment) {
  const CalendarFields f = moment.Fields();
  return PadNumber(f.year, 4) + "-" + PadNumber(f.month, 2) + "-" + PadNumber(f.day, 2);
}

namespace {

std::string IsoFields(SerialDate moment) {
  const CalendarFields f = moment.Fields();
  return DateIsoText(moment) + "T" + PadNumber(f.hour, 2) + ":" + PadNumber(f.minute, 2) + ":" +
         PadNumber(f.second, 2);
}

}  // namespace

std::string UtcOffsetText(int minutesEast) {
  const int size = std::abs(minutesEast);
  // Appended piece by piece: "-" + string trips GCC 12's -Wrestrict at -O3.
  std::string text(1, minutesEast < 0 ? '-' : '+');
  text += PadNumber(size / 60, 2);
  text += ':';
  text += PadNumber(size % 60, 2);
  return text;
}

std::string LocalIsoText(SerialDate universal) {
  // The engine's offsets count minutes west; ISO writes them east.
  const int east = -SystemZone().OffsetAtUniversal(universal);
  // An offset of -180 west gives east = 180: the UT fields move 3 hours forward and "+03:00" is
  // appended.
  return IsoFields(universal.AddMinutes(east)) + UtcOffsetText(east);
}

std::string UtcIsoText(SerialDate universal) { return IsoFields(universal) + "Z"; }

}  // namespace selenar::cli
