#include "tool_windows.h"

#include "install_analysis_tools.h"
#include "install_setup_editors.h"

namespace rolvane {

void InstallToolWindows(MainWindowCommands& commands) {
  InstallSetupEditors(commands);
  InstallAnalysisTools(commands);
}

}  // namespace rolvane
