// Takes pictures of the setup editors at their default size and at a
// larger one, for a look by eye (run under a real display or xvfb-run; not
// a test): setup_editors_screenshots <folder>.
#include "dialog_script.h"
#include "screenshot_file.h"
#include "shell_test_support.h"
#include "shell/modal_dialog.h"
#include "spot_records.h"
#include "tool_windows.h"
#include "win_edit_spot.h"
#include "win_edit_walkup.h"
#include "win_odds.h"
#include "win_settings_craps.h"
#include "win_settings_sim.h"
#include "win_spots.h"

#include <settings/rolvane_options.h>

#include <QApplication>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <string>

namespace fs = std::filesystem;
using namespace rolvane;
using namespace rolvane::testing;

namespace {

QString gFolder;

// Pictures of dialog as it opens and enlarged by half, then then().
template <typename Dialog>
void GrabWhenShown(const QString& name, std::function<void(Dialog&)> then) {
  WhenShown<Dialog>([name, then](Dialog& dialog) {
    SaveScreenshotsAtTwoSizes(dialog, gFolder, name);
    then(dialog);
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Rolvane"));
  std::setlocale(LC_NUMERIC, "C");
  gFolder = rolvane::testing::ScreenshotFolder(argc, argv);
  SetDialogsDrivenByTest(true);

  StartedMainWindow main;
  MessageBoxRecorder boxes;
  WinStart& window = main.window;
  MainWindowCommands& commands = main.commands;
  InstallSetupEditors(commands, ProgramSetupEditorTools(window));
  window.show();
  QTest::qWait(300);

  GrabWhenShown<WinSettingsSim>("settings_sim", [](WinSettingsSim& open) { open.Controls().cb_Cancel->click(); });
  commands.Trigger(kCmdSimulationSetup);
  // A stored output type without a list item.
  window.CurrentSession().CurrentSimSetup()->output_type = OUTPUT_NONE;
  GrabWhenShown<WinSettingsSim>("settings_sim_no_report", [](WinSettingsSim& open) { open.Controls().cb_Cancel->click(); });
  commands.Trigger(kCmdSimulationSetup);

  GrabWhenShown<WinSettingsCraps>("settings_craps", [](WinSettingsCraps& open) {
    GrabWhenShown<WinOdds>("bet_odds", [](WinOdds& odds) { odds.Controls().cb_Cancel->click(); });
    open.Controls().cb_Odds->click();
    open.Controls().cb_Cancel->click();
  });
  commands.Trigger(kCmdCrapsSetup);

  // A spot of 120 walkups (three-digit numbers) whose first shooter has a
  // name of the longest length allowed.
  SimSetup& setup = *window.CurrentSession().CurrentSimSetup();
  while (setup.spots[0].walkupCount < 120) AppendWalkup(setup, setup.spots[0], 0);
  std::snprintf(setup.spots[0].walkups[0].walkup_shooter->shooter_name, RV_NAME_SIZE, "%s",
                ("Shooter with a long name " + std::string(RV_NAME_SIZE - 1 - 25 - 6, 'n') + " - end").c_str());
  GrabWhenShown<WinSpots>("spots", [](WinSpots& spots) {
    GrabWhenShown<WinEditSpot>("edit_spot", [](WinEditSpot& spot) {
      GrabWhenShown<WinEditWalkup>("edit_walkup", [](WinEditWalkup& walkup) { walkup.Controls().cb_Cancel->click(); });
      spot.Controls().cb_EditWalkup->click();
      spot.Controls().lv_Walkups->scrollToBottom();
      QTest::qWait(150);
      rolvane::testing::SaveScreenshot(spot, gFolder, QStringLiteral("edit_spot_last_walkups"));
      spot.Controls().cb_Close->click();
    });
    spots.Controls().cb_EditSpot->click();
    spots.Controls().cb_Close->click();
  });
  commands.Trigger(kCmdTableSpots);
  return 0;
}
