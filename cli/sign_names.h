#pragma once

#include <string_view>

namespace selenar::cli {

// A zodiac sign 1..12 from a number, a Russian name in any case and any
// grammatical form ("Овен", "овна", "в Раке"'s "Раке"), an English name
// ("aries", "Pisces") or its symbol ("♈"); 0 when the text names none.
int SignFromText(std::string_view text);

}  // namespace selenar::cli
