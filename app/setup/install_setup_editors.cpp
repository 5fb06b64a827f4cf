/*
 * Connects the simulation editors, the shooter and betting system editors and the setup wizard to
 * the main window's commands, passing on the analysis tools that two of the three groups use.
 */
#include "install_setup_editors.h"

#include "mainwindow/main_window_commands.h"
#include "mainwindow/win_start.h"
#include "setup_editor_commands.h"
#include "setup_wizard.h"
#include "shooters_and_systems_commands.h"
#include "wizard_page.h"

namespace rolvane {

namespace {

void InstallSetupWizard(MainWindowCommands& commands, const WizardDiceSetOptimizer& optimize) {
  WinStart& window = commands.Window();
  // The handler can run long after this call returns, so it holds its own copy of optimize; the
  // window is only referred to and must outlive the command.
  commands.Provide(kCmdSetupWizard, [&window, optimize] {
    SetupWizard wizard(optimize);
    return wizard.Run({window.CurrentSession(), [&window] { window.UpdateWindowTitle(); }}, &window);
  });
}

}  // namespace

void InstallSetupEditors(MainWindowCommands& commands, const SetupEditorTools& tools) {
  InstallSimulationSetupEditors(commands);
  InstallShootersAndSystemsEditors(commands, tools.shooterEditor);
  InstallSetupWizard(commands, tools.optimizeDiceSets);
}

}  // namespace rolvane
