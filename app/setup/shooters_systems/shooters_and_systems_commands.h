// The shooters editor and the betting systems editor behind the main
// window's Settings menu items and buttons.
#pragma once

#include "shooter_editor_tools.h"

namespace rolvane {

class MainWindowCommands;
class WinStart;

// The Pro Test summary, edge calculator and Tossbook import as the shooter
// editor opens them.
ShooterEditorTools ProgramShooterEditorTools(WinStart& window);

// Creates both editors as children of the main window and provides their
// commands.
void InstallShootersAndSystemsEditors(MainWindowCommands& commands);

}  // namespace rolvane
