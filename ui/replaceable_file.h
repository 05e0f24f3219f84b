#pragma once

#include <QString>

namespace selenar {

// True when a write may replace what stands at the path: nothing yet, or a
// regular file, also reached through symbolic links. A link to a device, a
// folder or nowhere is refused: writing there would replace the device
// (as root, /dev/null) or create a file wherever the link points.
bool IsReplaceableFile(const QString& path);

}  // namespace selenar
