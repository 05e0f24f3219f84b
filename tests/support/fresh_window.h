#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/main_window.h"

namespace selenar::testing {

// Opens the main window over a fresh settings file in the folder, loaded and
// shown as at start. The old window goes first: it holds the old store.
inline void OpenFreshWindow(const QTemporaryDir& folder, std::unique_ptr<SettingsStore>& store,
                            std::unique_ptr<MainWindow>& window) {
  window.reset();
  QFile::remove(folder.filePath("settings.ini"));
  store = std::make_unique<SettingsStore>(folder.filePath("settings.ini"));
  window =
      std::make_unique<MainWindow>(*store, SELENAR_DATA_DIR, folder.filePath("Current_page.html"));
  window->Load();
  window->show();
}

}  // namespace selenar::testing
