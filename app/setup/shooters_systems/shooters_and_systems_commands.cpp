#include "shooters_and_systems_commands.h"

#include "mainwindow/main_window_commands.h"
#include "mainwindow/win_start.h"
#include "pro_test/pro_test_summary.h"
#include "pro_test/win_ktest_edge_calc.h"
#include "pro_test/win_pro_test_summary.h"
#include "rollimport/win_import_shooter.h"
#include "win_bet_systems.h"
#include "win_shooters.h"

namespace rolvane {

ShooterEditorTools ProgramShooterEditorTools(WinStart& window) {
  ShooterEditorTools tools;
  tools.summarizeProTest = [](ProTestRecord& record, std::string& summary) {
    return FormatProTestSummary(summary, record);
  };
  tools.showProTestSummary = [](QWidget* owner, ProTestRecord& record) {
    WinProTestSummary summary(owner);
    OpenWinProTestSummary(summary, owner, record);
  };
  tools.openEdgeCalculator = [&window](QWidget* owner) {
    WinKTestEdgeCalc calculator(window, owner);
    OpenWinKTestEdgeCalc(calculator, owner);
  };
  tools.importFromTossbook = [](QWidget* owner, ImportedProTest& imported) {
    WinImportShooter importer(owner);
    return ImportTossbookShooter(importer, owner, imported.name, imported.rolls, imported.pro1Passes,
                                 imported.pro2Passes, imported.pro3Failures, true, true);
  };
  return tools;
}

void InstallShootersAndSystemsEditors(MainWindowCommands& commands) {
  WinStart& window = commands.Window();
  auto* shooters = new WinShooters(window, ProgramShooterEditorTools(window), &window);
  auto* systems = new WinBetSystems(window, &window);
  commands.Provide(kCmdShooters, [shooters, &window] {
    OpenWinShooters(*shooters, &window);
    return true;
  });
  commands.Provide(kCmdBettingSystems, [systems, &window] {
    OpenWinBetSystems(*systems, &window);
    return true;
  });
}

}  // namespace rolvane
