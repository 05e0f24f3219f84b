#include "app/home_folder.h"

namespace selenar {

// Windows finds the profile folder without HOME.
bool EnsureHomeFolder(QString*) { return true; }

}  // namespace selenar
