/*
 * Supplies the wording for a normal run's outcome and passes the work on: one function turns a
 * result into dialog text, the other runs the simulation and reports it, both from the same table.
 */
#include "run/run_simulation.h"

#include "run/run_and_report.h"
#include "run/win_simulation.h"

namespace rolvane {

namespace {

// The entries are matched by position: done, cancelled, errors, warnings. The last two end in a
// ruled heading and a newline.
const RunResultTexts kSimDoneTexts = {
    "The simulation finished successfully without error/warnings.",
    "The simulation was cancelled before all its rounds were run.\n"
    "The report holds the rounds run until then.",
    "The simulation was stopped due to errors, which are shown below.\n"
    "Click 'View report' to view the complete report and errors.\n"
    "\n"
    "Errors:\n"
    "=============\n",
    "The simulation had warnings, which are shown below.\n"
    "While the simulation completed, you should read and fix\n"
    "the warnings. Warnings can also slow the simulation\n"
    "run time by 50% or more.\n"
    "Click 'View report' to view the complete report and warnings.\n"
    "\n"
    "Warnings:\n"
    "=============\n",
};

}  // namespace

std::optional<QString> SimDoneMessage(int32_t result, CrapsSim* sim) {
  return RunResultMessage(result, sim, kSimDoneTexts);
}

int32_t RunSimulationAndReport(WinSimulation& window, WinStart& mainWindow, bool showResult) {
  return RunAndReport(window, mainWindow, showResult, kSimDoneTexts);
}

}  // namespace rolvane
