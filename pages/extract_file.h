#pragma once

#include <QString>

#include "pages/package_reader.h"

namespace selenar {

// Extracts one member of a ZIP package as a file of the same name directly in
// the folder; a member that PackageReader refuses counts as missing. The
// bytes go to a temporary file in the folder that is then renamed into
// place, so a file or symlink standing under the name is replaced, never
// followed. True when the member now stands in the folder.
bool ExtractFile(const QString& archive, const QString& member, const QString& folder);

}  // namespace selenar
