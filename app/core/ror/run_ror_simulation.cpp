#include "ror/run_ror_simulation.h"

#include "mainwindow/win_start.h"
#include "ror/win_ror_sim.h"
#include "run/win_sim_done.h"
#include "shell/program_paths.h"

namespace rolvane {

namespace {

const char kDoneText[] =
    "The ROR simulation finished successfully without error/warnings.\n"
    "The ROR simulation results have been added to the bottom of the report file. Scroll to the bottom of the "
    "report to see the ROR simulation results.";
const char kErrorsHeader[] =
    "The ROR simulation was stopped due to errors, which are shown below.\n"
    "\n"
    "Errors:\n"
    "=============\n";
const char kWarningsHeader[] =
    "The ROR simulation had warnings, which are shown below.\n"
    "While the simulation completed, you should read and fix\n"
    "the warnings.\n"
    "Warnings:\n"
    "=============\n";

using MessageAt = const char* (*)(CrapsSim*, uint32_t);

QString HeaderAndLines(const char* header, CrapsSim* sim, MessageAt messageAt) {
  QString text = QString::fromLatin1(header);
  for (uint32_t i = 0;; ++i) {
    const char* line = messageAt(sim, i);
    if (line == nullptr) break;
    text += QString::fromUtf8(line);
    text += QLatin1Char('\n');
  }
  return text;
}

}  // namespace

std::optional<QString> RorDoneMessage(int32_t result, CrapsSim* sim) {
  switch (result) {
    case SIM_RESULT_DONE: return QString::fromLatin1(kDoneText);
    case SIM_RESULT_ERRORS: return HeaderAndLines(kErrorsHeader, sim, RVGetError);
    case SIM_RESULT_WARNINGS: return HeaderAndLines(kWarningsHeader, sim, RVGetWarning);
    default: return std::nullopt;
  }
}

int32_t RunRORSimulationAndReport(WinRORSim& window, WinStart& mainWindow, bool showResult) {
  SimSetup& setup = *mainWindow.CurrentSimSetup();
  mainWindow.SetLastReportFile(MakeOutputFileName(mainWindow.Options(), setup.output_type));
  // The engine appends to this text; the main window keeps it until the next run.
  setup.reportPath = mainWindow.LastReportFileText();

  const int32_t result = window.Run(&mainWindow, mainWindow.Simulation(),
                                    QString::fromStdString(mainWindow.LastReportFile().string()));
  if (!showResult) return result;

  if (const auto message = RorDoneMessage(result, mainWindow.Simulation())) {
    WinSimDone dialog(&mainWindow);
    if (OpenWinSimDone(dialog, &mainWindow, *message)) mainWindow.ViewReport();
  }
  return result;
}

}  // namespace rolvane
