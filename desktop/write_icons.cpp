// Build tool: writes the program's icon as <folder>/<N>x<N>/apps/selenar.png
// for every size, the layout of the hicolor icon theme.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "ui/art/artwork.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: selenar-write-icons FOLDER\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  for (const int size : selenar::art::kAppIconSizes) {
    const QString apps = QString("%1x%1/apps").arg(size);
    if (!folder.mkpath(apps) ||
        !selenar::art::AppIcon(size).save(folder.filePath(apps + "/selenar.png"))) {
      std::fprintf(stderr, "selenar-write-icons: cannot write %s\n",
                   qPrintable(folder.filePath(apps)));
      return 1;
    }
  }
  return 0;
}
