// One risk-of-ruin run from the main window: names the report, runs the
// sessions through the progress window and, when asked, shows the result.
#pragma once

#include <rolvane/bet_module.h>

#include <QString>

#include <optional>

namespace rolvane {

class WinRORSim;
class WinStart;

// Blocks until the run has ended; returns its SimResult. With showResult
// the result dialog follows for results 0, 2 and 3.
int32_t RunRORSimulationAndReport(WinRORSim& window, WinStart& mainWindow, bool showResult);

// The result dialog's text for a risk-of-ruin run's result; none for a
// cancelled run or an unknown result, which show no dialog.
std::optional<QString> RorDoneMessage(int32_t result, CrapsSim* sim);

}  // namespace rolvane
