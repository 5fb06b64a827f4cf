#include "install_setup_editors.h"

#include "mainwindow/main_window_commands.h"
#include "setup_editor_commands.h"

namespace rolvane {

void InstallSetupEditors(MainWindowCommands& commands) { InstallSimulationSetupEditors(commands); }

}  // namespace rolvane
