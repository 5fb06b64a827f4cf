/*
 * Builds the callbacks through which the setup editors open analysis windows, and installs both
 * groups of tools on the main window. The callbacks that open a dialog create it on the stack, so
 * it lives just as long as the call. The dice-set optimiser shows no window: it turns a Pro Test
 * record into the wizard's sets.
 */
#include "tool_windows.h"

#include "install_analysis_tools.h"
#include "mainwindow/main_window_commands.h"
#include "mainwindow/win_start.h"
#include "pro_test/dice_set_optimizer.h"
#include "pro_test/pro_test_summary.h"
#include "pro_test/win_ktest_edge_calc.h"
#include "pro_test/win_pro_test_summary.h"
#include "rollimport/win_import_shooter.h"

#include <settings/rolvane_options.h>

namespace rolvane {

namespace {

ShooterEditorTools ProgramShooterEditorTools(WinStart& window) {
  ShooterEditorTools tools;
  tools.summarizeProTest = [](ProTestRecord& record, std::string& summary) {
    return FormatProTestSummary(summary, record);
  };
  tools.showProTestSummary = [](QWidget* owner, ProTestRecord& record) {
    WinProTestSummary summary(owner);
    OpenWinProTestSummary(summary, owner, record);
  };
  // The window is captured by reference and must outlive the returned tools. Its session is asked
  // for at each call, so the calculator gets the one current at that moment.
  tools.openEdgeCalculator = [&window](QWidget* owner) {
    WinKTestEdgeCalc calculator(window.CurrentSession(), owner);
    OpenWinKTestEdgeCalc(calculator, owner);
  };
  tools.importFromTossbook = [&window](QWidget* owner) {
    WinImportShooter importer(owner);
    return ImportTossbookShooter(importer, window.CurrentSession(), owner, true, true);
  };
  return tools;
}

}  // namespace

WizardDiceSetOptimizer ProgramDiceSetOptimizer() {
  return [](const ProTestRecord& record, int32_t betType, int32_t oddsMultiple, WizardDiceSets& sets) {
    // The options' dice-set keys are written when the wizard's settings
    // replace the current ones, not while it builds them.
    RolvaneOptions scratch;
    // The caller's record is const, so the optimiser works on a copy of its own.
    ProTestRecord copy = record;
    OptimizeResults results;
    results.oddsMultiple = oddsMultiple;
    // A bet type other than BET_DONT_PASS is optimised as a pass line bet.
    if (betType == BET_DONT_PASS) OptimizeDontPassForWizard(scratch, copy, &results);
    else OptimizePassLineForWizard(scratch, copy, &results);
    sets = results.orientations;
    return true;
  };
}

SetupEditorTools ProgramSetupEditorTools(WinStart& window) {
  return {ProgramShooterEditorTools(window), ProgramDiceSetOptimizer()};
}

void InstallToolWindows(MainWindowCommands& commands) {
  InstallSetupEditors(commands, ProgramSetupEditorTools(commands.Window()));
  InstallAnalysisTools(commands);
}

}  // namespace rolvane
