// The setup editors, wizards and analysis tools, plugged into the main
// window's menu items and buttons. The setup windows get the analysis tools
// they open from here, so neither depends on the other.
#pragma once

#include "install_setup_editors.h"

namespace rolvane {

class MainWindowCommands;
class WinStart;

// The Pro Test optimiser picking the setup wizard's dice sets.
WizardDiceSetOptimizer ProgramDiceSetOptimizer();

// The Pro Test summary, edge calculator, Tossbook import and dice-set
// optimiser as the setup windows of window use them.
SetupEditorTools ProgramSetupEditorTools(WinStart& window);

void InstallToolWindows(MainWindowCommands& commands);

}  // namespace rolvane
