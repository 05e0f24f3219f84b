#pragma once

#include <QString>

namespace selenar {

// Start with the system: a copy of the shortcut shipped in the data folder
// lies in the user's start-up folder. The copy's presence is the setting.

// The user's start-up folder, or an empty text when it cannot be found.
QString StartupFolder();
// The shortcut's file name on this platform.
QString ShortcutFileName();
// The path with one platform separator at its end.
QString WithTrailingSeparator(const QString& path);
// Where the installed copy lies; empty when there is no start-up folder.
QString InstalledShortcutPath();

// Whether the program starts with the system now.
bool AutoStartInstalled();
// Copies the shipped shortcut into the start-up folder (replacing a file of
// that name) or deletes the copy. Failures are silent: the next start shows
// whether the file is really there.
void SetAutoStart(bool on, const QString& dataFolder);

}  // namespace selenar
