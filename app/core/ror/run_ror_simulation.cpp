/*
 * Binds the general run-and-report steps to the risk-of-ruin texts; the run itself and the choice
 * of message happen in RunAndReport and RunResultMessage.
 */
#include "ror/run_ror_simulation.h"

#include "ror/win_ror_sim.h"
#include "run/run_and_report.h"

namespace rolvane {

namespace {

// Filled by position: done, cancelled, errors header, warnings header. All four are plain strings,
// so a swapped pair would still compile. The two headers end in a newline because the engine's
// messages are appended directly to them.
const RunResultTexts kRorDoneTexts = {
    "The ROR simulation finished successfully without error/warnings.\n"
    "\n"
    "Where the results are depends on the 'Overwrite file' choice in Simulation setup:\n"
    "- \"Append # to file name to make unique\": a new report file holds only the ROR "
    "simulation results.\n"
    "- \"Overwrite if outfile file exists\": The ROR simulation results have been added to the bottom of the "
    "report file, after what it held before (a report file that did not exist yet holds only them). Scroll to "
    "the bottom of the report to see the ROR simulation results.",
    "The ROR simulation was cancelled before all its sessions were played.\n"
    "No ROR simulation results were added to the report file.",
    "The ROR simulation was stopped due to errors, which are shown below.\n"
    "\n"
    "Errors:\n"
    "=============\n",
    "The ROR simulation had warnings, which are shown below.\n"
    "While the simulation completed, you should read and fix\n"
    "the warnings.\n"
    "Warnings:\n"
    "=============\n",
};

}  // namespace

std::optional<QString> RorDoneMessage(int32_t result, CrapsSim* sim) {
  return RunResultMessage(result, sim, kRorDoneTexts);
}

// Returns the window's own result. The dialog may tell a different one: a run with warnings, a
// cancel request and no error is told as cancelled.
int32_t RunRORSimulationAndReport(WinRORSim& window, WinStart& mainWindow, bool showResult) {
  return RunAndReport(window, mainWindow, showResult, kRorDoneTexts);
}

}  // namespace rolvane
