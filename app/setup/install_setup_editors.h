// The setup editors and the setup wizard behind the main window's commands.
#pragma once

namespace rolvane {

class MainWindowCommands;

void InstallSetupEditors(MainWindowCommands& commands);

}  // namespace rolvane
