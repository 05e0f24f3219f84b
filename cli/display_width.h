#pragma once

#include <cstddef>
#include <string_view>

namespace selenar::cli {

// The columns UTF-8 text takes in a terminal, by wcwidth: one for Latin and
// Cyrillic letters, two for wide symbols such as the zodiac signs, none for
// combining marks; a byte that is not UTF-8 counts as one.
std::size_t DisplayWidth(std::string_view text);

}  // namespace selenar::cli
