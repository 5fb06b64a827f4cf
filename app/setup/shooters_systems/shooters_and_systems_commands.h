// The shooters editor and the betting systems editor behind the main
// window's Settings menu items and buttons.
#pragma once

#include "shooter_editor_tools.h"

namespace rolvane {

class MainWindowCommands;

// Creates both editors as children of the main window and provides their
// commands; the shooter editor opens tools.
void InstallShootersAndSystemsEditors(MainWindowCommands& commands, const ShooterEditorTools& tools);

}  // namespace rolvane
