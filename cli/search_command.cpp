/*
 * Implements the search command. It parses the start moment, the match mode, the lunar days, the
 * sign and an optional limit. It then takes each following day at the same time of day, up to the
 * end of the search range, and samples the candidates in batches. Candidates accepted by
 * MatchesSearch are kept. The results are printed one line each, as a long date and a general
 * date, or as JSON list items holding local ISO times.
 */
#include <nlohmann/json.hpp>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/moon_options.h"
#include "cli/sign_names.h"
#include "engine/date_search.h"
#include "engine/date_text.h"
#include "engine/lunar_day.h"
#include "engine/model_sample.h"
#include "engine/time_zone.h"

namespace selenar::cli {

const CommandSpec kSearchSpec{
    .name = "search",
    .operands = "",
    .summary = "days with a lunar day and/or sign",
    .description =
        "Days after the --from moment, up to 31 December 2100, at the same time of day,\n"
        "whose lunar day and/or Moon sign match:\n"
        "  mode 0  lunar day N            mode 2  lunar day N and sign S\n"
        "  mode 1  sign S                 mode 3  lunar days N..M and sign S\n"
        "S is a number 1 (Aries) .. 12 (Pisces), a Russian name in any form (овен, Овна)\n"
        "or an English one (aries). The lunar days follow --from-moonrise, the signs\n"
        "and new moons --precise.\n",
    .options = WithMoonOptions({
        {"from", 'f', "MOMENT", "start after this moment (as for day; default now)"},
        {"mode", 'm', "MODE", "what to match, 0..3 (default 0)"},
        {"lunar-day", 'd', "N", "the lunar day, 0..31 (default 1)"},
        {"to-day", 't', "M", "the last lunar day of mode 3, 0..31 (default 1)"},
        {"sign", 's', "S", "the sign (default 1, Aries)"},
        {"limit", 'n', "K", "stop after K matches"},
    }),
};

namespace {

// Version of the JSON layout, written as its format field.
constexpr int kJsonFormat = 1;

int ParseSign(const std::string& text) {
  const int sign = SignFromText(text);
  // SignFromText returns 0 for text it cannot read as a sign.
  if (sign == 0) {
    throw UsageError("--sign must be 1..12 or a sign's name (овен, aries), not " + Quoted(text));
  }
  return sign;
}

}  // namespace

std::string SearchCommand(const CommandLine& line) {
  if (!line.operands.empty()) throw UsageError("unexpected word " + Quoted(line.operands[0]));

  const SerialDate from = ParseMoment(line.Option("from", "now"));
  SearchCriteria criteria;
  // The mode is range-checked to 0..3 before the cast to SearchMode.
  criteria.mode = static_cast<SearchMode>(ParseInteger(line.Option("mode", "0"), 0, 3, "--mode"));
  criteria.lunarDay = ParseInteger(line.Option("lunar-day", "1"), 0, 31, "--lunar-day");
  criteria.lastLunarDay = ParseInteger(line.Option("to-day", "1"), 0, 31, "--to-day");
  criteria.sign = ParseSign(line.Option("sign", "1"));
  const int limit =
      line.Has("limit") ? ParseInteger(line.Option("limit"), 1, 1'000'000, "--limit") : -1;

  const MoonOptions options =
      HasMoonOptions(line) ? MoonOptionsOf(line, PlaceOfOptions(line)) : MoonOptions{};

  // In batches, so that a small --limit stops early while the traditional
  // count computes each lunation's moonrises once per batch.
  constexpr int kBatchDays = 366;
  std::vector<SerialDate> results;
  // Candidates are the start moved by 1 up to SearchDayCount whole days, so the start day itself
  // is never a result.
  const int days = SearchDayCount(from);
  // For example, 800 days run as batches starting at days 1, 367 and 733, the last one holding 68
  // days.
  for (int first = 1; first <= days && results.size() != std::size_t(limit); first += kBatchDays) {
    std::vector<SerialDate> candidates;
    for (int i = first; i <= days && i < first + kBatchDays; ++i) {
      candidates.push_back(from.AddDays(i));
    }
    const std::vector<MomentSample> samples = SampleMomentsIn(candidates, options);
    // The limit is checked after each match, so the search can stop partway through a batch.
    for (std::size_t k = 0; k < candidates.size() && results.size() != std::size_t(limit); ++k) {
      if (MatchesSearch(criteria, samples[k].lunarDay, samples[k].sign)) {
        results.push_back(candidates[k]);
      }
    }
  }

  if (line.json) {
    nlohmann::json list = nlohmann::json::array();
    // Results are local moments; they are converted to Universal Time before LocalIsoText formats
    // them.
    for (const SerialDate result : results) list.push_back(LocalIsoText(LocalToUniversal(result)));
    return nlohmann::json{{"format", kJsonFormat}, {"results", list}}.dump() + "\n";
  }
  std::string text;
  for (const SerialDate result : results) {
    text += LongDateText(result, true) + "  " + GeneralDateText(result) + "\n";
  }
  return text;
}

}  // namespace selenar::cli
