#pragma once

#include <QByteArray>
#include <array>

namespace selenar {

// One item of the "Размер шрифта" menu.
struct FontSize {
  const char* caption;
  int points;    // replaces 8pt and 8.0pt in the fragments
  int htmlSize;  // replaces size="2" of font tags
};

inline constexpr std::array<FontSize, 5> kFontSizes = {{
    {"Мелкий", 7, 1},
    {"По умолчанию", 8, 2},
    {"Средний", 10, 3},
    {"Крупный", 12, 4},
    {"Очень крупный", 14, 4},  // the largest font tag size stays 4
}};
inline constexpr int kDefaultFontSize = 1;

// Rewrites one fragment for the chosen size, in three passes over the bytes:
// every "8pt" becomes " <fsize>pt", then every "8.0pt" becomes " <fsize>pt",
// then every ` size="2"` gets the digit fsize2. Matches are taken wherever they
// stand, also inside longer numbers (18pt with 10 becomes "1 10pt").
QByteArray FntSize(QByteArray InString, int fsize, int fsize2);

}  // namespace selenar
