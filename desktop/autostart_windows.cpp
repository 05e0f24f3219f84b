// The user's Startup folder from the shell, holding a copy of Selenar.lnk.
#include <windows.h>
// shlobj.h needs windows.h first.
#include <shlobj.h>

#include "desktop/autostart.h"

namespace selenar {

QString StartupFolder() {
  PIDLIST_ABSOLUTE items = nullptr;
  if (SHGetSpecialFolderLocation(nullptr, CSIDL_STARTUP, &items) != S_OK) return {};
  wchar_t buffer[MAX_PATH] = {};
  const bool found = SHGetPathFromIDListW(items, buffer);
  CoTaskMemFree(items);
  return found ? QString::fromWCharArray(buffer) : QString();
}

QString ShortcutFileName() { return "Selenar.lnk"; }

}  // namespace selenar
