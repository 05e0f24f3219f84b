#pragma once

#include <QString>
#include <QStringList>

namespace selenar {

// Limits of what the view is given from a fragment.
inline constexpr qsizetype kMaxFragmentLength = 256 * 1024;  // characters, the rest is cut
inline constexpr int kMaxNesting = 16;                       // deeper elements lose their tags
inline constexpr int kMaxWordLength = 200;                   // longer runs get a break

// The fragments as one page that QTextBrowser can lay out quickly whatever
// they hold. Each fragment is parsed on its own with libxml2's HTML parser,
// so that tags one leaves open never swallow the next, and only a whitelist
// of elements and attributes passes: the ones the shipped pages use, with
// numbers clamped to sane values. Script-like elements go with their
// content, other unknown ones keep their text. Style sheets are gathered
// into the head, without the comment markers Word puts around them; the
// first body's style applies to the whole page.
QString SanitizedPage(const QStringList& fragments);

}  // namespace selenar
