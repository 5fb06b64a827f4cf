#include "install_analysis_tools.h"

#include "mainwindow/main_window_commands.h"

namespace rolvane {

void InstallAnalysisTools(MainWindowCommands& commands) { (void)commands; }

}  // namespace rolvane
