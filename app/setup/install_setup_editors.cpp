#include "install_setup_editors.h"

#include "mainwindow/main_window_commands.h"

namespace rolvane {

void InstallSetupEditors(MainWindowCommands& commands) { (void)commands; }

}  // namespace rolvane
