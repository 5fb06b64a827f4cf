// What the main window shows of the last run: its report summary, and the
// figures it hands the risk-of-ruin calculator. Tests compare it before and
// after something that must leave the last run's results alone.
#pragma once

#include "dialog_script.h"
#include "mainwindow/main_window_commands.h"
#include "mainwindow/win_start.h"
#include "run/win_sim_done.h"

#include <settings/rolvane_options.h>

#include <QString>

#include <ostream>

namespace rolvane::testing {

struct ShownRunResults {
  QString reportFile;
  QString status;
  QString expectation;
  QString earningsPerHour;
  QString roundsDone;
  double rorcalcEarnings = 0.0;
  double rorcalcSd = 0.0;
  bool operator==(const ShownRunResults&) const = default;
};

inline ShownRunResults ShownRunResultsOf(WinStart& window) {
  const Ui::ID_WinStart& c = window.Controls();
  const RolvaneOptions& options = window.CurrentSession().Options();
  return {c.label_ReportFile->text(),    c.label_Status->text(),    c.label_Expectation->text(),
          c.label_EarningsHour->text(), c.label_RoundsDone->text(), options.rorcalcEarnings,
          options.rorcalcSd};
}

inline void PrintTo(const ShownRunResults& shown, std::ostream* out) {
  *out << "{file '" << shown.reportFile.toStdString() << "', status '" << shown.status.toStdString()
       << "', expectation '" << shown.expectation.toStdString() << "', earnings/hour '"
       << shown.earningsPerHour.toStdString() << "', rounds '" << shown.roundsDone.toStdString()
       << "', calculator " << shown.rorcalcEarnings << " / " << shown.rorcalcSd << "}";
}

// A finished run as the main window shows it, every figure filled in.
inline bool ShowsAFinishedRun(const ShownRunResults& shown) {
  return shown.status == "Simulation completed successfuly" && !shown.reportFile.isEmpty() &&
         shown.expectation != "0.000000%" && !shown.earningsPerHour.isEmpty() && !shown.roundsDone.isEmpty() &&
         shown.rorcalcSd != 0.0;
}

// Runs a short simulation with the main window's command, closes its result
// dialog with OK and answers what the main window shows of the run.
inline ShownRunResults RunShortSimulationFromTheMenu(WinStart& window, MainWindowCommands& commands) {
  window.CurrentSession().CurrentSimSetup()->num_rounds = 20000;
  WhenShown<WinSimDone>([](WinSimDone& done) { done.Controls().cb_OK->click(); });
  commands.Trigger(kCmdRunSimulation);
  return ShownRunResultsOf(window);
}

}  // namespace rolvane::testing
