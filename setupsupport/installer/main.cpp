// handheld-installer [/palmexit | /winexit | /tossbookexit]: started by the
// setup program in the folder of the handheld programs. Always exits with 0.
#include "handheld_installer.h"

#include <handheld/install_palm_user.h>

#include <QApplication>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  return rolvane::installer::RunHandheldInstaller(arguments, rolvane::handheld::kInstallLibraryFile);
}
