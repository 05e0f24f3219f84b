/*
 * On Unix, an absolute HOME is kept as it is; any other HOME is filled in from the password entry
 * of the real user id.
 */
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "app/home_folder.h"

namespace selenar {

bool EnsureHomeFolder(QString* error) {
  const QByteArray home = qgetenv("HOME");
  if (!home.isEmpty() && QDir::isAbsolutePath(QFile::decodeName(home))) return true;
  const passwd* user = ::getpwuid(::getuid());
  // Only an absolute pw_dir is taken, the same rule that HOME itself must meet.
  if (user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/') {
    qputenv("HOME", user->pw_dir);
    return true;
  }
  if (error != nullptr) {
    *error =
        "Не удалось определить домашнюю папку пользователя: переменная HOME не задана, "
        "и в базе пользователей её нет. Настройки и заметки негде хранить.";
  }
  return false;
}

}  // namespace selenar
