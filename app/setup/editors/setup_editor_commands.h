// The simulation options, craps game settings and table spots editors
// behind the main window's Settings menu items and buttons.
#pragma once

namespace rolvane {

class MainWindowCommands;

// Creates the three editors as children of the main window (they keep their
// forms between openings) and provides their commands.
void InstallSimulationSetupEditors(MainWindowCommands& commands);

}  // namespace rolvane
