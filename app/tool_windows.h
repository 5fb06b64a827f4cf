// The setup editors, wizards and analysis tools, plugged into the main
// window's menu items and buttons.
#pragma once

namespace rolvane {

class MainWindowCommands;

void InstallToolWindows(MainWindowCommands& commands);

}  // namespace rolvane
