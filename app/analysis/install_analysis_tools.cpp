/*
 * Hands one command object to three installers in turn, so another analysis tool joins the main
 * window by adding its call here.
 */
#include "install_analysis_tools.h"

#include "mainwindow/main_window_commands.h"
#include "pro_test/pro_test_tools.h"
#include "pro_test_wizard/pro_test_wizard.h"
#include "rorcalc/install_ror_calc.h"

namespace rolvane {

void InstallAnalysisTools(MainWindowCommands& commands) {
  InstallProTestTools(commands);
  InstallProTestWizard(commands);
  InstallRorCalculators(commands);
}

}  // namespace rolvane
