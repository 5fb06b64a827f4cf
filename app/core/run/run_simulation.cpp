#include "run/run_simulation.h"

#include "mainwindow/win_start.h"
#include "run/win_sim_done.h"
#include "run/win_simulation.h"
#include "shell/program_paths.h"

namespace rolvane {

namespace {

const char kDoneText[] = "The simulation finished successfully without error/warnings.";
const char kErrorsHeader[] =
    "The simulation was stopped due to errors, which are shown below.\n"
    "Click 'View report' to view the complete report and errors.\n"
    "\n"
    "Errors:\n"
    "=============\n";
const char kWarningsHeader[] =
    "The simulation had warnings, which are shown below.\n"
    "While the simulation completed, you should read and fix\n"
    "the warnings. Warnings can also slow the simulation\n"
    "run time by 50% or more.\n"
    "Click 'View report' to view the complete report and warnings.\n"
    "\n"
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

std::optional<QString> SimDoneMessage(int32_t result, CrapsSim* sim) {
  switch (result) {
    case SIM_RESULT_DONE: return QString::fromLatin1(kDoneText);
    case SIM_RESULT_ERRORS: return HeaderAndLines(kErrorsHeader, sim, RVGetError);
    case SIM_RESULT_WARNINGS: return HeaderAndLines(kWarningsHeader, sim, RVGetWarning);
    default: return std::nullopt;
  }
}

int32_t RunSimulationAndReport(WinSimulation& window, WinStart& mainWindow, bool showResult) {
  SimSetup& setup = *mainWindow.CurrentSimSetup();
  mainWindow.SetLastReportFile(MakeOutputFileName(mainWindow.Options(), setup.output_type));
  // The engine writes to this text; the main window keeps it until the next run.
  setup.reportPath = mainWindow.LastReportFileText();

  const int32_t result = window.Run(&mainWindow, mainWindow.Simulation(),
                                    QString::fromStdString(mainWindow.LastReportFile().string()));
  if (!showResult) return result;

  if (const auto message = SimDoneMessage(result, mainWindow.Simulation())) {
    WinSimDone dialog(&mainWindow);
    if (OpenWinSimDone(dialog, &mainWindow, *message)) mainWindow.ViewReport();
  }
  return result;
}

}  // namespace rolvane
