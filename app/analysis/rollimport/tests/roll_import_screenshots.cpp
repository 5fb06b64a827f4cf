// Pictures of the roll import's dialogs, at their default size and larger,
// for a look by eye (run under a display or xvfb-run; not a test):
// roll_import_screenshots <folder>.
#include "rollimport/handheld_users.h"
#include "rollimport/palm_user.h"
#include "rollimport/win_choose_tossbook.h"
#include "rollimport/win_import_shooter.h"

#include "dialog_script.h"
#include "screenshot_file.h"
#include "shell/modal_dialog.h"
#include "shell/tossbook.h"
#include "tossbook_files.h"

#include <session/session.h>

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <fstream>

namespace fs = std::filesystem;
using namespace rolvane;
using namespace rolvane::testing;

namespace {

QString gFolder;

template <typename Dialog>
void GrabThenClose(const char* name) {
  WhenShown<Dialog>([name](Dialog& dialog) {
    QTest::qWait(200);
    const QSize normal = dialog.size();
    for (const auto& [suffix, size] : {std::pair{"", normal}, std::pair{"_large", normal * 3 / 2}}) {
      dialog.resize(size);
      QTest::qWait(100);
      const QString path = gFolder + "/" + name + suffix + ".png";
      dialog.grab().save(path);
      std::printf("%s\n", path.toLocal8Bit().constData());
    }
    dialog.reject();
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  gFolder = rolvane::testing::ScreenshotFolder(argc, argv);
  SetDialogsDrivenByTest(true);

  const fs::path work = fs::temp_directory_path() / "rolvane_roll_import_screenshots";
  fs::remove_all(work);
  fs::create_directories(work / "Tossbook");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString((work / "config").string()));
  std::ofstream(work / "Tossbook" / "recorder.dat") << TwoShooterRecorderFile();
  QSettings(QSettings::IniFormat, QSettings::UserScope, kTossbookOrganisation, kTossbookApplication)
      .setValue(kTossbookInstallDirKey, QString::fromStdString((work / "Tossbook").string()));

  // A session never opened: no program folder, so no handheld desktop.
  Session session;
  WinImportShooter importer;
  GrabThenClose<WinImportShooter>("ID_WinImportShooter");
  ImportTossbookShooter(importer, session, nullptr, true, false);

  bool useWindows = true;
  GrabThenClose<WinChooseTossbook>("ID_WinChooseTossbook");
  OpenWinChooseTossbook(importer.ChooseTossbook(), nullptr, useWindows, session.Options());

  // Two users of one name are told apart by their folders.
  const std::vector<std::string> names = {"Alice Smith", "Bob", "Carol on the travel handheld", "Bob"};
  const std::vector<std::string> folders = {(work / "alice" / "Backup").string(), (work / "bob" / "Backup").string(),
                                            (work / "carol" / "Backup").string(),
                                            (work / "bob_travel" / "Backup").string()};
  GrabThenClose<PalmUser>("ID_PalmUser");
  OpenPalmUser(importer.PalmUserForm(), nullptr, names, folders, 1);

  // Neither Tossbook: the one message says what the desktop Tossbook's and
  // the handheld-sync settings lack.
  QSettings(QSettings::IniFormat, QSettings::UserScope, kTossbookOrganisation, kTossbookApplication).clear();
  GrabThenClose<QMessageBox>("tossbook_not_installed");
  ImportTossbookShooter(importer, session, nullptr, true, true);
  // The desktop Tossbook alone, whose install folder is gone.
  QSettings(QSettings::IniFormat, QSettings::UserScope, kTossbookOrganisation, kTossbookApplication)
      .setValue(kTossbookInstallDirKey, QString::fromStdString((work / "gone").string()));
  GrabThenClose<QMessageBox>("tossbook_not_installed_desktop");
  ImportTossbookShooter(importer, session, nullptr, true, false);
  // Starting the Tossbook, from the Tools menu or the Pro Test wizard.
  GrabThenClose<QMessageBox>("could_not_start_tossbook");
  StartTossbook(nullptr);

  // The handheld desktop's library missing from the program folder.
  constexpr int kCondMgrNotFound = -1201;
  GrabThenClose<QMessageBox>("handheld_library_missing");
  ShowHandheldDesktopError(kCondMgrNotFound);

  fs::remove_all(work);
  return 0;
}
