#pragma once

#include <string>

namespace selenar::cli {

// Writes the text to a temporary file in the folder of `path` and renames it
// over `path` once it is complete and on disk, so a reader (or a full disk)
// never sees a partial file: either the old file stays or the new one is
// there. A new file gets the usual permissions (0666 less the umask), a
// replaced one keeps its own. Throws OutputError naming the path.
void ReplaceFile(const std::string& path, const std::string& text);

}  // namespace selenar::cli
