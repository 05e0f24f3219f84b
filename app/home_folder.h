#pragma once

#include <QString>

namespace selenar {

// Makes sure HOME names the user's home folder before anything asks for the
// per-user folders: without it Qt would put them under the file-system root
// ("/.config"). An unset, empty or relative HOME is taken from the password
// database; false, with the reason in error, when there is none to take.
bool EnsureHomeFolder(QString* error);

}  // namespace selenar
