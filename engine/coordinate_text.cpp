/*
 * Reads latitudes and longitudes typed in degrees with optional minutes and seconds, several
 * styles of marks, and a sign or a hemisphere letter in Latin or Russian. It writes them back as
 * degrees and minutes with Russian hemisphere words, or as decimal degrees. ParseAngle drives the
 * reading: it calls Trim, takes the sign, then alternates TakeNumber and SkipOne. Whatever text is
 * left goes to Hemisphere.
 */
#include "engine/coordinate_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace selenar {

namespace {

constexpr std::string_view kDegreeSigns[] = {"°", "º"};
constexpr std::string_view kMinuteSigns[] = {"′", "'", "’"};
constexpr std::string_view kSecondSigns[] = {"″", "\"", "''", "”"};

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// SkipAny and SkipOne remove only the first mark that matches; one takes a brace list, the other a
// fixed array.
bool SkipAny(std::string_view& text, std::initializer_list<std::string_view> marks) {
  for (const std::string_view mark : marks) {
    if (text.starts_with(mark)) {
      text.remove_prefix(mark.size());
      return true;
    }
  }
  return false;
}

template <std::size_t N>
bool SkipOne(std::string_view& text, const std::string_view (&marks)[N]) {
  for (const std::string_view mark : marks) {
    if (text.starts_with(mark)) {
      text.remove_prefix(mark.size());
      return true;
    }
  }
  return false;
}

// An unsigned decimal number at the start of the text, "." or "," as the point.
std::optional<double> TakeNumber(std::string_view& text) {
  // Digits are copied with "," turned into ".", since from_chars reads only "." as the point.
  // "12,5" gives 12.5 and ".5" gives 0.5, and a second point ends the number. The text is consumed
  // only when a number is read.
  std::string digits;
  std::size_t used = 0;
  bool point = false;
  while (used < text.size()) {
    const char c = text[used];
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
      digits += '.';
    } else {
      break;
    }
    ++used;
  }
  if (digits.empty() || digits == ".") return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  text.remove_prefix(used);
  return value;
}

bool IsWhole(double value) { return value == std::floor(value); }

// +1 or -1 from the hemisphere words, 0 for none, nothing for other text.
std::optional<int> Hemisphere(std::string_view text, bool latitude) {
  std::string letters;
  for (const char c : text) {
    // Spaces and dots are dropped, so "с. ш." becomes "сш"; text made only of those gives 0,
    // meaning no hemisphere.
    if (c != ' ' && c != '.') letters += c;
  }
  if (letters.empty()) return 0;
  struct Word {
    std::string_view text;
    bool latitude;
    int sign;
  };
  constexpr Word kWords[] = {
      {"N", true, 1},   {"n", true, 1},   {"с", true, 1},   {"С", true, 1},   {"сш", true, 1},
      {"S", true, -1},  {"s", true, -1},  {"ю", true, -1},  {"Ю", true, -1},  {"юш", true, -1},
      {"E", false, 1},  {"e", false, 1},  {"в", false, 1},  {"В", false, 1},  {"вд", false, 1},
      {"W", false, -1}, {"w", false, -1}, {"з", false, -1}, {"З", false, -1}, {"зд", false, -1},
  };
  for (const Word& word : kWords) {
    // A word of the other axis fails: "E" after a latitude gives nothing.
    if (word.latitude == latitude && letters == word.text) return word.sign;
  }
  return std::nullopt;
}

std::optional<double> ParseAngle(std::string_view text, bool latitude) {
  text = Trim(text);
  int sign = 1;
  if (SkipAny(text, {"-", "−"})) {
    sign = -1;
  } else {
    SkipAny(text, {"+"});
  }
  const std::optional<double> degrees = TakeNumber(text);
  if (!degrees) return std::nullopt;
  double value = *degrees;
  const bool degreeSign = SkipOne(text, kDegreeSigns);
  text = Trim(text);
  if (const std::optional<double> minutes = TakeNumber(text)) {
    // Minutes may follow only whole degrees and must be under 60; seconds follow the same rule and
    // need a second sign. "55°45′20″ с. ш." gives 55 + 45/60 + 20/3600 ≈ 55.7556.
    if (!IsWhole(*degrees) || *minutes >= 60) return std::nullopt;
    value += *minutes / 60;
    SkipOne(text, kMinuteSigns);
    text = Trim(text);
    if (const std::optional<double> seconds = TakeNumber(text)) {
      if (!IsWhole(*minutes) || *seconds >= 60) return std::nullopt;
      value += *seconds / 3600;
      if (!SkipOne(text, kSecondSigns)) return std::nullopt;
    }
  } else if (!degreeSign && !text.empty() && text.front() >= '0' && text.front() <= '9') {
    return std::nullopt;
  }
  const std::optional<int> hemisphere = Hemisphere(Trim(text), latitude);
  if (!hemisphere) return std::nullopt;
  if (*hemisphere != 0) {
    if (sign < 0) return std::nullopt;  // "-55 S" says it twice
    sign = *hemisphere;
  }
  value *= sign;
  // The range is checked after the sign has been applied.
  if (latitude ? !IsValidLatitude(value) : !IsValidLongitude(value)) return std::nullopt;
  return value;
}

std::string DegreesMinutes(double degrees, const char* positive, const char* negative) {
  // Rounding to whole minutes before splitting turns 59.9999 into 60°00′ rather than 59°60′;
  // -33.8688 becomes 2032 minutes, shown as 33°52′ ю. ш.
  const long totalMinutes = std::lround(std::abs(degrees) * 60);
  char text[64];
  std::snprintf(text, sizeof text, "%ld°%02ld′ %s", totalMinutes / 60, totalMinutes % 60,
                degrees < 0 && totalMinutes > 0 ? negative : positive);
  return text;
}

}  // namespace

std::optional<double> ParseLatitude(std::string_view text) { return ParseAngle(text, true); }

std::optional<double> ParseLongitude(std::string_view text) { return ParseAngle(text, false); }

std::string CoordinateText(const GeoPlace& place) {
  return DegreesMinutes(place.latitude, "с. ш.", "ю. ш.") + ", " +
         DegreesMinutes(place.longitude, "в. д.", "з. д.");
}

std::string DecimalDegreesText(double degrees) {
  char text[32];
  // Four decimals: 37.61729 gives "37.6173".
  std::snprintf(text, sizeof text, "%.4f", degrees);
  return text;
}

}  // namespace selenar
