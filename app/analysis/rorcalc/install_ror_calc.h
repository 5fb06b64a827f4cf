// Plugs the risk-of-ruin calculators into the main window's command.
#pragma once

namespace rolvane {

class MainWindowCommands;

void InstallRorCalculators(MainWindowCommands& commands);

}  // namespace rolvane
