// The dice-control and bankroll analysis tools behind the main window's
// commands.
#pragma once

namespace rolvane {

class MainWindowCommands;

void InstallAnalysisTools(MainWindowCommands& commands);

}  // namespace rolvane
