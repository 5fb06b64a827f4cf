// handheld-installer [/palmexit | /winexit | /tossbookexit]: started by the
// setup program in the folder of the handheld programs. Always exits with 0.
#include "handheld_installer.h"

#include <handheld_sync/install_palm_user.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  // Without a display Qt could not start, and the setup program must see 0.
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "handheld-installer: no display to ask for the handheld user on\n");
    return 0;
  }
  QApplication application(argc, argv);
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  return rolvane::installer::RunHandheldInstaller(arguments, rolvane::handheld::kInstallLibraryFile);
}
