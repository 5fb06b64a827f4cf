/*
 * Creates the shooter and betting system editors once for the main window and opens these same two
 * objects each time their commands run.
 */
#include "shooters_and_systems_commands.h"

#include "mainwindow/main_window_commands.h"
#include "mainwindow/win_start.h"
#include "win_bet_systems.h"
#include "win_shooters.h"

namespace rolvane {

void InstallShootersAndSystemsEditors(MainWindowCommands& commands, const ShooterEditorTools& tools) {
  WinStart& window = commands.Window();
  Session& session = window.CurrentSession();
  // Both editors belong to the window as its children, and the handlers only borrow them.
  auto* shooters = new WinShooters(session, tools, &window);
  auto* systems = new WinBetSystems(session, &window);
  commands.Provide(kCmdShooters, [shooters, &window] {
    OpenWinShooters(*shooters, &window);
    return true;
  });
  commands.Provide(kCmdBettingSystems, [systems, &window] {
    OpenWinBetSystems(*systems, &window);
    return true;
  });
}

}  // namespace rolvane
