#include "setup_editor_commands.h"

#include "mainwindow/main_window_commands.h"
#include "mainwindow/win_start.h"
#include "win_settings_craps.h"
#include "win_settings_sim.h"
#include "win_spots.h"

namespace rolvane {

void InstallSimulationSetupEditors(MainWindowCommands& commands) {
  WinStart* window = &commands.Window();
  Session& session = window->CurrentSession();
  auto* simSettings = new WinSettingsSim(session, window);
  auto* crapsSettings = new WinSettingsCraps(session, window);
  auto* spots = new WinSpots(session, window);
  // A confirmed simulation or craps setup marks the settings as changed
  // there; the spot lists mark them themselves at every change.
  commands.Provide(kCmdSimulationSetup, [simSettings, window] { return OpenWinSettingsSim(*simSettings, window); });
  commands.Provide(kCmdCrapsSetup, [crapsSettings, window] { return OpenWinSettingsCraps(*crapsSettings, window); });
  commands.Provide(kCmdTableSpots, [spots, window] {
    OpenWinSpots(*spots, window);
    return false;
  });
}

}  // namespace rolvane
