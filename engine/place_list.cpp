/*
 * Parses the tab-separated place list, reads it from a file, and looks up places by typed name.
 * ParsePlaceList goes through the text line by line and drops blank and comment lines, lines with
 * the wrong number of fields, and lines whose coordinates are unreadable or out of range.
 * Surviving lines keep their order. FindPlaces and PlaceNamed compare names after FoldCase, so
 * letter case and ё versus е do not matter. Both return pointers into the list they are given, and
 * those pointers are usable only while that vector is left unchanged.
 */
#include "engine/place_list.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace selenar {

namespace {

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  // Two adjacent tabs, or a trailing tab, still produce an empty field, so "a\t\tb" gives three
  // fields.
  for (;;) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

bool ReadDegrees(std::string_view text, double& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole field must be a number, so "55.7x" fails because end stops before the x; from_chars
  // also rejects a leading '+' or whitespace.
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::vector<NamedPlace> ParsePlaceList(std::string_view text) {
  std::vector<NamedPlace> places;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // When the last line has no newline, the rest of the text is consumed and the loop ends.
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    // Dropping the carriage return makes CRLF files parse like LF ones.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> fields = SplitTabs(line);
    // A line needs exactly three fields, or four when it names a zone, and a line with an empty
    // name is dropped.
    if (fields.size() < 3 || fields.size() > 4 || fields[0].empty()) continue;
    NamedPlace place;
    if (!ReadDegrees(fields[1], place.geo.latitude) ||
        !ReadDegrees(fields[2], place.geo.longitude) || !IsValidLatitude(place.geo.latitude) ||
        !IsValidLongitude(place.geo.longitude)) {
      continue;
    }
    place.name = fields[0];
    if (fields.size() == 4) place.zone = fields[3];
    places.push_back(std::move(place));
  }
  return places;
}

std::vector<NamedPlace> ReadPlaceList(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return ParsePlaceList(text.str());
}

std::string FoldCase(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // At the last byte this is 0, which matches no two-byte case below, so a lone trailing lead
    // byte is copied as it is.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c >= 'A' && c <= 'Z') {
      folded += static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xD0 && next >= 0x90 && next <= 0x9F) {  // А..П
      folded += "\xD0";
      // These capitals share lead byte 0xD0 with their lower-case forms, which sit 0x20 higher, so
      // D0 90 becomes D0 B0.
      folded += static_cast<char>(next + 0x20);
      ++i;
    } else if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) {  // Р..Я
      folded += "\xD1";
      // These lower-case forms move to lead byte 0xD1 and sit 0x20 lower, so D0 A0 becomes D1 80.
      folded += static_cast<char>(next - 0x20);
      ++i;
    } else if ((c == 0xD0 && next == 0x81) || (c == 0xD1 && next == 0x91)) {  // Ё, ё
      folded += "е";
      ++i;
    } else {
      folded += static_cast<char>(c);
    }
  }
  return folded;
}

std::vector<const NamedPlace*> FindPlaces(const std::vector<NamedPlace>& list,
                                          std::string_view typed) {
  // Folding happens before trimming, and only spaces are trimmed, not tabs.
  std::string key = FoldCase(typed);
  while (!key.empty() && key.front() == ' ') key.erase(0, 1);
  while (!key.empty() && key.back() == ' ') key.pop_back();
  std::vector<const NamedPlace*> first;
  std::vector<const NamedPlace*> later;
  // A blank or all-space query matches nothing rather than everything.
  if (key.empty()) return first;
  for (const NamedPlace& place : list) {
    const std::string name = FoldCase(place.name);
    if (name.starts_with(key)) {
      first.push_back(&place);
      continue;
    }
    // Tries the text after each space or hyphen. The break keeps a place from being added twice,
    // and names that already matched at their start were skipped by the continue above.
    for (std::size_t at = name.find_first_of(" -"); at != std::string::npos;
         at = name.find_first_of(" -", at + 1)) {
      if (std::string_view(name).substr(at + 1).starts_with(key)) {
        later.push_back(&place);
        break;
      }
    }
  }
  first.insert(first.end(), later.begin(), later.end());
  return first;
}

const NamedPlace* PlaceNamed(const std::vector<NamedPlace>& list, std::string_view name) {
  const std::string key = FoldCase(name);
  for (const NamedPlace& place : list) {
    // Every name is folded again on each call, and the first match in list order wins.
    if (FoldCase(place.name) == key) return &place;
  }
  return nullptr;
}

}  // namespace selenar
