// The Pro Test tools of the main window: the dice set optimizer (edge
// calculator) and the Pro Test solver, owned by the main window and opened
// by their menu items and buttons.
#pragma once

namespace rolvane {

class MainWindowCommands;

void InstallProTestTools(MainWindowCommands& commands);

}  // namespace rolvane
