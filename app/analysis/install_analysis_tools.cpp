#include "install_analysis_tools.h"

#include "mainwindow/main_window_commands.h"
#include "pro_test/pro_test_tools.h"

namespace rolvane {

void InstallAnalysisTools(MainWindowCommands& commands) {
  InstallProTestTools(commands);
}

}  // namespace rolvane
