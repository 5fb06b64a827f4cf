// One normal simulation run from the main window: names the report, runs
// the engine through the progress window and, when asked, shows the result.
#pragma once

#include <rolvane/bet_module.h>

#include <QString>

#include <optional>

namespace rolvane {

class WinSimulation;
class WinStart;

// Blocks until the run has ended; returns its SimResult. With showResult
// the result dialog follows for results 0, 2 and 3.
int32_t RunSimulationAndReport(WinSimulation& window, WinStart& mainWindow, bool showResult);

// The result dialog's text for a run's result; none for an unknown result
// or a cancelled run without warnings, which show no dialog.
std::optional<QString> SimDoneMessage(int32_t result, CrapsSim* sim);

}  // namespace rolvane
