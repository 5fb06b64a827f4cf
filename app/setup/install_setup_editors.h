// The setup editors and the setup wizard behind the main window's commands.
#pragma once

#include "setup_wizard_build.h"
#include "shooter_editor_tools.h"

namespace rolvane {

class MainWindowCommands;

// What the setup windows open or use of the analysis tools; the program's
// tool wiring fills it, so the setup windows do not depend on those tools.
struct SetupEditorTools {
  ShooterEditorTools shooterEditor;
  // The setup wizard's dice sets for Pro Test shooters.
  WizardDiceSetOptimizer optimizeDiceSets;
};

void InstallSetupEditors(MainWindowCommands& commands, const SetupEditorTools& tools);

}  // namespace rolvane
