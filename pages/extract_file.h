#pragma once

#include <QString>

namespace selenar {

// Members larger than this are refused: no description fragment comes near it.
inline constexpr qint64 kMaxMemberSize = 4 * 1024 * 1024;

// Extracts one member of a ZIP package as a file of the same name directly in
// the folder. Only a flat member name (no folders) is accepted; a member over
// kMaxMemberSize, or a damaged, truncated or non-ZIP archive, counts as a
// missing member. The bytes go to a temporary file in the folder that is then
// renamed into place, so a file or symlink standing under the name is
// replaced, never followed. True when the member now stands in the folder.
bool ExtractFile(const QString& archive, const QString& member, const QString& folder);

}  // namespace selenar
