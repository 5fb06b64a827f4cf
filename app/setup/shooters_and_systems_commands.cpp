/*
 * Supplies the shooter editor with the Pro Test summary, edge calculator and Tossbook import
 * windows, and provides the main window's commands for shooters and betting systems. The tool
 * windows are built anew on the stack for each call, whereas the two editors are created once and
 * opened again by each command.
 */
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

ShooterEditorTools ProgramShooterEditorTools(Session& session) {
  ShooterEditorTools tools;
  tools.summarizeProTest = [](ProTestRecord& record, std::string& summary) {
    return FormatProTestSummary(summary, record);
  };
  tools.showProTestSummary = [](QWidget* owner, ProTestRecord& record) {
    WinProTestSummary summary(owner);
    OpenWinProTestSummary(summary, owner, record);
  };
  // This tool keeps a reference to the session, so the session must outlive the returned tools and
  // their copies.
  tools.openEdgeCalculator = [&session](QWidget* owner) {
    WinKTestEdgeCalc calculator(session, owner);
    OpenWinKTestEdgeCalc(calculator, owner);
  };
  tools.importFromTossbook = [](QWidget* owner, ImportedProTest& imported) {
    WinImportShooter importer(owner);
    std::optional<ImportedProTest> chosen = ImportTossbookShooter(importer, owner, true, true);
    if (chosen) imported = std::move(*chosen);
    return chosen.has_value();
  };
  return tools;
}

void InstallShootersAndSystemsEditors(MainWindowCommands& commands) {
  WinStart& window = commands.Window();
  Session& session = window.CurrentSession();
  // The window is the parent of both editors; the handlers below keep plain pointers and delete
  // nothing.
  auto* shooters = new WinShooters(session, ProgramShooterEditorTools(session), &window);
  auto* systems = new WinBetSystems(session, &window);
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
