/*
 * Turns a sign given as a number, a name or a symbol into 1..12. A number that fills the whole
 * text decides at once. Otherwise each sign in turn is tried against its English name in lower
 * case, its symbol text as given, and its Russian stems. A stem counts only when a short Cyrillic
 * ending follows it, which LowerCase, Characters and IsCyrillicWord test on UTF-8 bytes.
 */
#include "cli/sign_names.h"

#include <array>
#include <charconv>
#include <string>

#include "engine/word_tables.h"

namespace selenar::cli {

namespace {

// The stems every form of a name starts with; what follows is the ending.
constexpr std::array<std::array<std::string_view, 2>, 12> kRussianStems{{
    {"овен", "овн"},
    {"телец", "тельц"},
    {"близнец", ""},
    {"рак", ""},
    {"лев", "льв"},
    {"дев", ""},
    {"вес", ""},
    {"скорпион", ""},
    {"стрелец", "стрельц"},
    {"козерог", ""},
    {"водоле", ""},
    {"рыб", ""},
}};

// Indexed by sign − 1, as kRussianStems is, and compared with the lower-cased text, so "Pisces"
// matches too.
constexpr std::array<std::string_view, 12> kEnglishNames{
    "aries", "taurus",  "gemini",      "cancer",    "leo",      "virgo",
    "libra", "scorpio", "sagittarius", "capricorn", "aquarius", "pisces"};

// Russian case endings are at most three letters ("ами", "ому").
constexpr std::size_t kLongestEnding = 3;

// Lower case for ASCII and Cyrillic А..Я, Ё; other bytes as they are.
std::string LowerCase(std::string_view text) {
  std::string lower;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (byte >= 'A' && byte <= 'Z') {
      lower += char(byte + 32);
    } else if (byte == 0xD0 && next >= 0x90 && next <= 0x9F) {  // А..П -> а..п
      lower += {char(0xD0), char(next + 0x20)};
      // A Cyrillic capital is two UTF-8 bytes, so the second byte is consumed here as well.
      ++i;
    } else if (byte == 0xD0 && next >= 0xA0 && next <= 0xAF) {  // Р..Я -> р..я
      lower += {char(0xD1), char(next - 0x20)};
      ++i;
    } else if (byte == 0xD0 && next == 0x81) {  // Ё -> ё
      lower += {char(0xD1), char(0x91)};
      ++i;
    } else {
      lower += char(byte);
    }
  }
  return lower;
}

std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx): "ами" is six bytes and
  // three characters.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

bool IsCyrillicWord(std::string_view text) {
  // Only the lead bytes are checked, two bytes at a time. An odd length fails, and an empty ending
  // passes, so a bare stem such as "рак" names its sign.
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte != 0xD0 && byte != 0xD1) || i + 1 >= text.size()) return false;
  }
  return true;
}

}  // namespace

int SignFromText(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole text: "5" gives 5, "13" and "-3" give 0, and "5a" goes on to
  // the names.
  if (error == std::errc{} && end == text.data() + text.size()) {
    return number >= 1 && number <= 12 ? number : 0;
  }
  const std::string word = LowerCase(text);
  for (int sign = 1; sign <= 12; ++sign) {
    if (word == kEnglishNames[std::size_t(sign - 1)]) return sign;
    if (text == ZodiacSymbolText(ZodiacSymbolCode(sign))) return sign;
    for (const std::string_view stem : kRussianStems[std::size_t(sign - 1)]) {
      if (stem.empty() || !word.starts_with(stem)) continue;
      const std::string_view ending = std::string_view(word).substr(stem.size());
      // "близнецами" is stem "близнец" plus "ами", three letters, so it gives 3; an ending of four
      // letters, or of Latin letters, rejects the stem.
      if (IsCyrillicWord(ending) && Characters(ending) <= kLongestEnding) return sign;
    }
  }
  return 0;
}

}  // namespace selenar::cli
