// Selenar: the desktop lunar calendar.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTranslator>
#include <cstdio>

#include "app/command_line.h"
#include "app/home_folder.h"
#include "app/main_window.h"
#include "app/settings_store.h"
#include "app/single_instance.h"
#include "app/splash.h"
#include "app/termination.h"

namespace {

// Shipped files: next to the program in a build tree, else <prefix>/share/selenar.
QString ProgramDataFolder() {
  const QDir programFolder(QCoreApplication::applicationDirPath());
  if (programFolder.exists("data")) return programFolder.filePath("data");
  return QDir::cleanPath(programFolder.filePath("../share/selenar"));
}

}  // namespace

int main(int argc, char** argv) {
  // --help and --version answer before any window system is needed.
  if (const std::optional<int> status = selenar::AnswerCommandLine(argc, argv)) return *status;
  // Before Qt looks for any per-user folder.
  QString homeError;
  const bool haveHome = selenar::EnsureHomeFolder(&homeError);
  QApplication application(argc, argv);
  QCoreApplication::setOrganizationName("Vardo_Programming");
  QCoreApplication::setApplicationName("Selenar");
  // Wayland finds the menu entry and icon by this name.
  QGuiApplication::setDesktopFileName("selenar");
  // Qt's own dialogs (the colour dialog) speak Russian like the rest.
  QTranslator qtTexts;
  if (qtTexts.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    application.installTranslator(&qtTexts);
  }

  if (!haveHome) {
    std::fprintf(stderr, "selenar: %s\n", qPrintable(homeError));
    QMessageBox::critical(nullptr, "Selenar", homeError);
    return 1;
  }

  // A second start brings the first one forward and ends without a window.
  selenar::SingleInstance instance;
  switch (instance.ClaimInstance()) {
    case selenar::SingleInstance::Claim::First:
      break;
    case selenar::SingleInstance::Claim::Forwarded:
      return 0;
    case selenar::SingleInstance::Claim::Failed:
      std::fprintf(stderr, "selenar: %s\n", qPrintable(instance.ErrorText()));
      QMessageBox::critical(nullptr, "Selenar", instance.ErrorText());
      return 1;
  }

  selenar::SettingsStore store;
  if (!store.Writable()) {
    std::fprintf(stderr, "selenar: %s\n", qPrintable(store.RefusalText()));
    QMessageBox::warning(nullptr, "Selenar", store.RefusalText());
  }
  std::unique_ptr<selenar::Splash> splash;
  // Starting in the notification area shows no splash; without one the window opens.
  if (!store.ReadBool("ToTray", false) || !QSystemTrayIcon::isSystemTrayAvailable()) {
    splash = std::make_unique<selenar::Splash>();
    splash->ShowAlone();
  }

  // Written files go to a per-user folder: an installed program folder is read-only.
  const QString pagePath =
      QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/Current_page.html";
  selenar::MainWindow window(store, ProgramDataFolder(), pagePath);
  window.SetSplash(splash.get());
  QObject::connect(&instance, &selenar::SingleInstance::activationRequested, &window, [&window] {
    if (window.Tray1()->Visible()) return window.FromTray();
    window.showNormal();
    window.raise();
    window.activateWindow();
  });
  // However the event loop ends, the settings are stored once.
  // Text typed into an open notes editor is kept as a draft.
  selenar::QuitOnTerminationRequest(application, [&window] { window.KeepNoteDraft(); });
  QObject::connect(&application, &QCoreApplication::aboutToQuit, &window,
                   &selenar::MainWindow::ExitMe);
  window.Load();
  window.show();
  window.ReturnToTrayAfterStart();
  return application.exec();
}
