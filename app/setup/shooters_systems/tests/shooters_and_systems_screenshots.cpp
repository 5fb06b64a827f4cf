// Takes pictures of the shooters and betting systems editors at their
// default size and larger, for a look by eye (under a real display or
// xvfb-run; not a test): shooters_and_systems_screenshots <folder>.
#include "dialog_script.h"
#include "list_dialogs.h"
#include "screenshot_file.h"
#include "setup_names.h"
#include "shell_test_support.h"
#include "shell/message_box.h"
#include "shell/modal_dialog.h"
#include "win_bet_systems.h"
#include "win_edit_shooter.h"
#include "win_new_system.h"
#include "win_rename_system.h"
#include "win_shooters.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <settings/setup_limits.h>

#include <clocale>
#include <cstdio>

using namespace rolvane;
using namespace rolvane::testing;

namespace {

QString gFolder;

void SaveBothSizes(QDialog& dialog, const char* name) {
  SaveScreenshotsAtTwoSizes(dialog, gFolder, QString::fromLatin1(name));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  gFolder = rolvane::testing::ScreenshotFolder(argc, argv);
  SetDialogsDrivenByTest(true);
  StartedMainWindow main;
  MessageBoxRecorder boxes;
  WinStart& window = main.window;
  SimSetup& setup = *window.CurrentSession().CurrentSimSetup();

  // A betting system named as the setup wizard names them.
  std::snprintf(setup.betSystems[0].name, RV_NAME_SIZE, "Shooter 1 - any seven");
  WinShooters shooters(window.CurrentSession(), {}, &window);
  WhenShown<WinShooters>([&setup](WinShooters& list) {
    // Two copies of the random shooter: names that differ only at the end.
    QTreeWidget& names = *list.Controls().lv_Shooters;
    for (int copies = 0; copies < 2; ++copies) {
      names.setCurrentItem(names.findItems(QStringLiteral("Random shooter"), Qt::MatchExactly, 0).value(0));
      list.Controls().cb_NewShooter->click();
    }
    SaveBothSizes(list, "shooters");
    WhenShown<WinEditShooter>([](WinEditShooter& editor) {
      SaveBothSizes(editor, "edit_shooter");
      editor.reject();
    });
    OpenWinEditShooter(list.Editor(), &list, setup.shooters[1]);
    list.reject();
  });
  OpenWinShooters(shooters, &window);

  WinBetSystems systems(window.CurrentSession(), &window);
  WhenShown<WinBetSystems>([&setup](WinBetSystems& list) {
    SaveBothSizes(list, "bet_systems");
    WhenShown<WinNewSystem>([](WinNewSystem& dialog) {
      SaveBothSizes(dialog, "new_system");
      dialog.reject();
    });
    std::string name;
    OpenWinNewSystem(list.NewSystemDialog(), &list, setup, name);
    WhenShown<WinRenameSystem>([](WinRenameSystem& dialog) {
      SaveBothSizes(dialog, "rename_system");
      dialog.reject();
    });
    OpenWinRenameSystem(list.RenameDialog(), &list, setup, 0);
    list.reject();
  });
  OpenWinBetSystems(systems, &window);

  // The refusals of New in a full list and of a name on two lines, as the
  // real message boxes show them.
  SetMessageBoxAnswerer({});
  const auto grabBox = [](const char* name) {
    WhenShown<QMessageBox>([name](QMessageBox& box) {
      QTest::qWait(150);
      SaveScreenshot(box, gFolder, QString::fromLatin1(name));
      box.accept();
    });
  };
  grabBox("limit_reached");
  RoomForAnotherRecord(&window, kMostSetupRecords, QStringLiteral("walkups per table spot"));
  grabBox("name_with_line_break");
  ShowMessage(&window, MessageIcon::Error, QStringLiteral("Invalid shooter name"),
              QString::fromStdString(NameRefusal("Ann\nBeth")));
  return 0;
}
