/*
 * Counts the terminal columns of UTF-8 text. It switches the calling thread to a C.UTF-8 locale,
 * decodes each character with mbrtowc and adds up wcwidth, then restores the thread's previous
 * locale.
 */
#include "cli/display_width.h"

#include <locale.h>

#include <algorithm>
#include <cwchar>

namespace selenar::cli {

std::size_t DisplayWidth(std::string_view text) {
  // Widths are those of UTF-8, whatever the caller's locale.
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
  const locale_t previous = utf8 != locale_t(nullptr) ? uselocale(utf8) : locale_t(nullptr);
  std::mbstate_t state{};
  std::size_t columns = 0;
  while (!text.empty()) {
    wchar_t code = 0;
    const std::size_t length = std::mbrtowc(&code, text.data(), text.size(), &state);
    // A return of 0 (a NUL byte), or of size_t(-1) or size_t(-2) (an invalid or cut-off sequence,
    // both larger than any text size), costs one column, skips one byte and resets the conversion
    // state.
    if (length == 0 || length > text.size()) {
      state = {};
      ++columns;
      text.remove_prefix(1);
      continue;
    }
    // wcwidth gives -1 for a non-printable character, which is counted as zero columns.
    columns += std::size_t(std::max(0, wcwidth(code)));
    text.remove_prefix(length);
  }
  if (previous != locale_t(nullptr)) uselocale(previous);
  return columns;
}

}  // namespace selenar::cli
