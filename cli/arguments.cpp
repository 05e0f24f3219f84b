#include "cli/arguments.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <regex>

#include "engine/calendar_range.h"
#include "engine/time_zone.h"
#include "engine/word_tables.h"

namespace selenar::cli {

namespace {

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
  std::size_t length = lead < 0x80                   ? 1
                       : lead >= 0xC2 && lead < 0xE0 ? 2
                       : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF5 ? 4
                                                     : 0;
  if (length == 0 || i + length > text.size()) return 0;
  code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(k) & 0x3F);
  }
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string Quoted(std::string_view input) {
  constexpr int kShownCharacters = 60;
  std::string text = "'";
  int shown = 0;
  for (std::size_t i = 0; i < input.size(); ++shown) {
    if (shown == kShownCharacters) {
      text += "...";
      break;
    }
    char32_t code = 0;
    const std::size_t length = Utf8Sequence(input, i, code);
    // Control characters, C1 included, would steer the terminal.
    if (length == 0 || code < 0x20 || (code >= 0x7F && code < 0xA0)) {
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

SerialDate ParseMoment(std::string_view text) {
  if (text == "now") {
    const SerialDate now = UniversalToLocal(UniversalNow());
    if (!IsSelectableMoment(now)) throw UsageError(RangeMessage() + ": now (the system clock)");
    return now;
  }
  static const std::regex pattern(
      R"((\d{4})-(\d{2})-(\d{2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?)?)");
  std::smatch match;
  const std::string input(text);
  if (!std::regex_match(input, match, pattern)) {
    throw UsageError("cannot read the moment " + Quoted(input) +
                     ": write YYYY-MM-DD, YYYY-MM-DD HH:MM[:SS] or now");
  }
  const int year = Number(match[1]), month = Number(match[2]), day = Number(match[3]);
  const int hour = Number(match[4]), minute = Number(match[5]), second = Number(match[6]);
  if (!IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) {
    throw UsageError("no such date or time: " + Quoted(input));
  }
  const SerialDate moment = SerialDate::FromFields(year, month, day, hour, minute, second);
  if (!IsSelectableMoment(moment)) throw UsageError(RangeMessage() + ": " + Quoted(input));
  return moment;
}

SerialDate ParseDate(std::string_view text) {
  static const std::regex pattern(R"(\d{4}-\d{2}-\d{2})");
  const std::string input(text);
  if (!std::regex_match(input, pattern)) {
    throw UsageError("cannot read the date " + Quoted(input) + ": write YYYY-MM-DD");
  }
  return ParseMoment(input);
}

YearMonth ParseYearMonth(std::string_view text) {
  static const std::regex pattern(R"((\d{4})-(\d{2}))");
  std::smatch match;
  const std::string input(text);
  if (!std::regex_match(input, match, pattern)) {
    throw UsageError("cannot read the month " + Quoted(input) + ": write YYYY-MM");
  }
  const int year = Number(match[1]), month = Number(match[2]);
  if (month < 1 || month > 12) throw UsageError("no such month: " + Quoted(input));
  if (year < kFirstYear || year > kLastYear)
    throw UsageError(RangeMessage() + ": " + Quoted(input));
  return {year, month};
}

int ParseInteger(std::string_view text, int low, int high, std::string_view what) {
  int value = 0;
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

std::string IsoText(SerialDate moment) {
  const CalendarFields f = moment.Fields();
  return DateIsoText(moment) + "T" + PadNumber(f.hour, 2) + ":" + PadNumber(f.minute, 2) + ":" +
         PadNumber(f.second, 2);
}

std::string CommandLine::Option(std::string_view name, std::string_view fallback) const {
  for (const auto& [key, value] : options) {
    if (key == name) return value;
  }
  return std::string(fallback);
}

bool CommandLine::Has(std::string_view name) const {
  return std::any_of(options.begin(), options.end(),
                     [&](const auto& option) { return option.first == name; });
}

CommandLine SplitCommandLine(const std::vector<std::string>& words,
                             const std::vector<std::string_view>& valued,
                             const std::vector<std::string_view>& flags) {
  const auto known = [](const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  CommandLine line;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i] == "-o" ? "--output" : words[i];
    if (word == "--json") {
      line.json = true;
    } else if (word == "--help" || word == "-h") {
      line.help = true;
    } else if (word.starts_with("--")) {
      const auto equals = word.find('=');
      const std::string name = word.substr(2, equals == std::string::npos ? word.npos : equals - 2);
      if (!known(valued, name) && !known(flags, name)) {
        throw UsageError("unknown option " + Quoted(words[i]));
      }
      if (line.Has(name)) throw UsageError("option " + Quoted("--" + name) + " given twice");
      if (known(flags, name)) {
        if (equals != std::string::npos) {
          throw UsageError("option " + Quoted("--" + name) + " takes no value");
        }
        line.options.emplace_back(name, "");
      } else if (equals != std::string::npos) {
        line.options.emplace_back(name, word.substr(equals + 1));
      } else if (i + 1 < words.size()) {
        line.options.emplace_back(name, words[++i]);
      } else {
        throw UsageError("option " + Quoted("--" + name) + " needs a value");
      }
    } else {
      line.positional.push_back(word);
    }
  }
  return line;
}

}  // namespace selenar::cli
